#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

// What a player sees of the UI, in drawing order, for the driver and for tests.
namespace engine {

struct ReachableButton {
  Ref<SceneObject> object;
  /// The visible texts on it, joined by spaces.
  std::string text;
  /// Its middle, in screen pixels.
  Vec2 position;
};

/// Leaves out texts that are empty, transparent, shrunk to nothing, masked or off the screen.
std::vector<std::string> VisibleTexts();

/// The controls and other click handlers that a tap at their middle would operate now.
std::vector<ReachableButton> ReachableButtons();

}  // namespace engine
