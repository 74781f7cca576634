/*
 * Judges how a control looks and whether it takes a press. Shrunken captures of the display are
 * compared over one area: FramesUntil collects a picture per game frame, and LookingAs holds each
 * against a picture of the control at rest. Areas are given in display pixels, as DisplayAreaOf
 * yields them, and are scaled down only inside Frame. Finding a control and asking whether it can
 * be pressed use the live scene instead.
 */
#include "support/looks.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/screen_reader.h"
#include "support/sandbox.h"

namespace test {
namespace {

constexpr int kShrink = 4;

}  // namespace

Frame Frame::Now() {
  const engine::Bitmap picture = engine::GetSystem<engine::RenderSystem>().CaptureDisplay();
  Frame frame;
  frame.size_ = picture.Size() / kShrink;
  for (int y = 0; y < frame.size_.y; ++y) {
    // Takes one pixel of each 4 by 4 block, without averaging, in the row order that At() indexes.
    for (int x = 0; x < frame.size_.x; ++x) frame.pixels_.push_back(picture.At(x * kShrink, y * kShrink));
  }
  return frame;
}

template <class Visit>
void Frame::ForEachIn(const engine::Rect& area, const Visit& visit) const {
  // Both ends are inclusive and clamped: x from 10 to 50 visits columns 2 to 12. An area that
  // starts past the last column leaves low above high, so nothing is visited.
  const engine::Vec2Int low = glm::max(engine::Vec2Int(area.Min()) / kShrink, engine::Vec2Int(0));
  const engine::Vec2Int high = glm::min(engine::Vec2Int(area.Max()) / kShrink, size_ - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) visit(At(x, y), x, y);
  }
}

double Frame::Brightness(const engine::Rect& area) const {
  double sum = 0;
  int count = 0;
  ForEachIn(area, [&](engine::Color32 a, int, int) {
    sum += a.r + a.g + a.b;
    count += 3;
  });
  return count ? sum / count : 0;
}

double Frame::Unlike(const Frame& other, const engine::Rect& area) const {
  double sum = 0;
  int count = 0;
  ForEachIn(area, [&](engine::Color32 a, int x, int y) {
    // The area is clamped to this frame's size alone and At() checks no bounds, so both pictures
    // must have the same size.
    const engine::Color32 b = other.At(x, y);
    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    count += 3;
  });
  return count ? sum / count : 0;
}

std::vector<Frame> FramesUntil(Sandbox& game, const std::function<bool()>& done) {
  std::vector<Frame> frames{Frame::Now()};
  // A condition that already holds gives a single picture. At the cap the frames come back whether
  // or not it ever held.
  while (!done() && frames.size() < std::size_t(kMostFrames)) {
    game.RunFrames(1);
    frames.push_back(Frame::Now());
  }
  return frames;
}

std::string LookingAs(const std::vector<Frame>& frames, const Frame& rest, const engine::Rect& area,
                      int leeway) {
  std::string looked;
  // Ten frames with a leeway of 2 check frames 0 to 6. Adding on the left, not subtracting from
  // size(), keeps a short list from wrapping the unsigned number.
  for (std::size_t frame = 0; frame + std::size_t(leeway) + 1 < frames.size(); ++frame) {
    const double unlike = frames[frame].Unlike(rest, area);
    if (unlike <= kAlike) looked += fmt::format(" {} ({:.2f})", frame, unlike);
  }
  return looked;
}

engine::Rect DisplayAreaOf(const engine::SceneObject& object) {
  const auto camera = object.GetComponentInParent<engine::Canvas>()->RootCanvas().EventCamera();
  const auto corners = object.GetTransform().AsRect()->WorldCorners();
  // Corners 0 and 2 are diagonally opposite, and either may have the smaller coordinate once
  // converted, hence the min and max below.
  const engine::Vec2 a = engine::Screen::ToDisplay(engine::WorldToScreenPoint(camera, corners[0]));
  const engine::Vec2 b = engine::Screen::ToDisplay(engine::WorldToScreenPoint(camera, corners[2]));
  return engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

bool TakesPress(const engine::SceneObject& object) {
  return std::ranges::any_of(engine::ReachableButtons(),
                             [&](const engine::ReachableButton& button) { return button.object == &object; });
}

engine::Ref<engine::SceneObject> Named(std::string_view name, std::string_view holder,
                                       engine::Inactive inactive) {
  if (inactive == engine::Inactive::Skip) {
    const auto found =
        engine::FindObject(holder.empty() ? std::string(name) : fmt::format("{}/{}", holder, name));
    if (found) return found;
  }
  const auto within = holder.empty() ? nullptr : engine::FindObject(holder);
  // A missing holder gives null instead of widening the search to the whole scene.
  if (!holder.empty() && !within) return nullptr;
  const auto parts = within ? within->GetComponentsInChildren<engine::RectTransform>(inactive)
                            : engine::FindComponents<engine::RectTransform>(inactive);
  for (const auto part : parts) {
    const auto label = part->GetComponent<engine::Label>();
    if (part->Name() == name) return part->GetObject();
    // Label text counts only at or below a button, and the button itself is returned, since
    // TakesPress compares the object's address.
    if (label && label->text == name && part->GetComponentInParent<engine::Button>()) {
      return part->GetComponentInParent<engine::Button>()->GetObject();
    }
  }
  return nullptr;
}

}  // namespace test
