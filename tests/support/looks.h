#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/images/bitmap.h"
#include "engine/scene/scene_object.h"

// How a control looks to a player who reads before pressing, and whether it takes the press: pictures of the
// display, where a control shows on it, and finding the control.
namespace test {

class Sandbox;

/// The mean difference of a colour channel below which two pictures of a control look the same.
inline constexpr double kAlike = 3;
/// The frames just before a control takes presses in which it may already look as it then does.
inline constexpr int kLeeway = 2;
/// The frames a test watches a control for before it gives up on it.
inline constexpr int kMostFrames = 240;

/// What the display showed in one frame, in small: a quarter of its width and height.
class Frame {
 public:
  static Frame Now();

  /// The mean of its colour channels over that area of the display.
  double Brightness(const engine::Rect& area) const;
  /// The mean difference of a colour channel over that area of the display.
  double Unlike(const Frame& other, const engine::Rect& area) const;

 private:
  template <class Visit>
  void ForEachIn(const engine::Rect& area, const Visit& visit) const;
  engine::Color32 At(int x, int y) const { return pixels_[std::size_t(y) * size_.x + x]; }

  engine::Vec2Int size_{0};
  std::vector<engine::Color32> pixels_;
};

/// Pictures of the frames from this one until the first in which `done` holds, at most `kMostFrames` of them;
/// it returns in the frame of the last.
std::vector<Frame> FramesUntil(Sandbox& game, const std::function<bool()>& done);

/// Those of `frames`, but for the last and the `leeway` before it, that look as `rest` does over that area,
/// each with how unlike it they are: " 3 (1.20) 4 (0.85)"; empty for none. What is uncovered at once, with no
/// coming in of its own, has no leeway.
std::string LookingAs(const std::vector<Frame>& frames, const Frame& rest, const engine::Rect& area,
                      int leeway = kLeeway);

/// Where an object's rectangle shows, in display pixels.
engine::Rect DisplayAreaOf(const engine::SceneObject& object);

/// Whether a press that begins now on the object would operate it.
bool TakesPress(const engine::SceneObject& object);

/// The first object at that path of names, or of that name at or below the one of `holder` (anywhere for
/// none), or the button whose label reads so; null for none. Only what is shown, unless `inactive` says so.
engine::Ref<engine::SceneObject> Named(std::string_view name, std::string_view holder = "",
                                       engine::Inactive inactive = engine::Inactive::Skip);

}  // namespace test
