#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// How the device is asked to hold its display. A window does not turn, so there it changes no picture.
inline ScreenOrientation screenOrientation = ScreenOrientation::Portrait;

}  // namespace engine
