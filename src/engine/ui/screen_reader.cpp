/*
 * Reports what can be read and pressed by walking the UI tree, not the pixels. `Sightings` goes
 * through the canvases in drawing order and keeps each object whose rectangle lies at least partly
 * on the screen and inside its masks, with the alpha and press state gathered on the way down.
 * `VisibleTexts` reads the texts off that list, while `ReachableButtons` tests the middle of each
 * entry with a raycast and joins the texts found under it.
 */
#include "engine/ui/screen_reader.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/readiness.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

/// Fainter than this cannot be read.
constexpr float kLeastAlpha = 0.02F;

/// An object whose rectangle shows on the screen.
struct Sighting {
  SceneObject* object;
  UiNode node;
  bool takesPress;
  /// What the canvas groups on and above it multiply its colours' alpha by.
  float groupAlpha;
};

Rect ScreenBounds(const RectTransform& rectangle, Ref<Camera> camera) {
  const auto corners = rectangle.WorldCorners();
  const Vec2 first = WorldToScreenPoint(camera, corners[0]);
  const Vec2 opposite = WorldToScreenPoint(camera, corners[2]);
  // A flipped rectangle swaps its corners, so they are sorted coordinate by coordinate.
  return Rect::FromCorners(glm::min(first, opposite), glm::max(first, opposite));
}

/// It has a negative width or height when they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

// As the painter draws them: a control that is not drawn is not seen.
void Collect(SceneObject& object, const Canvas& canvas, Rect window, Readiness readiness,
             std::vector<Sighting>& found) {
  const UiNode node = UiNode::Of(object);
  const Vec3 scale = object.GetTransform().LocalScale();
  if (!object.ActiveSelf() || !node.IsDrawnBy(canvas) || scale.x == 0 || scale.y == 0) return;
  // `readiness` and `window` are copies, so what this branch adds to them does not reach its
  // siblings.
  readiness.Into(object, node);
  if (readiness.ComingInScale() == 0) return;
  if (node.rectangle) {
    const Rect shown = Overlap(window, ScreenBounds(*node.rectangle, canvas.EventCamera()));
    if (shown.width >= 0 && shown.height >= 0)
      found.push_back({&object, node, readiness.TakesPress(), readiness.Groups().alpha});
    if (node.mask) window = shown;
  }
  // Children are walked even when this rectangle is out of view, since they may reach beyond it;
  // only a mask narrows their window.
  for (const auto& child : object.OwnedChildren()) Collect(*child, canvas, window, readiness, found);
}

std::vector<Sighting> Sightings() {
  std::vector<Sighting> found;
  // Inset by one pixel, so a rectangle that ends at the edge, x = 0, gets the width 0 - 1 = -1 and
  // is left out.
  const Rect screen = Rect::FromCorners(Vec2(1), Screen::Size() - 1);
  // Starts from above the canvas's object, because `Collect` adds the object itself.
  for (const Canvas* canvas : Canvas::InDrawingOrder())
    Collect(canvas->GetObject(), *canvas, screen, Readiness::Above(canvas->GetObject()), found);
  return found;
}

std::string ReadableText(const Sighting& sighting) {
  Graphic* graphic = sighting.node.graphic;
  // Both alphas count: 0.1 inside groups of 0.1 gives 0.01, which is too faint.
  if (!graphic || graphic->color.a * sighting.groupAlpha < kLeastAlpha) return {};
  return graphic->ShownText();
}

std::string TextOn(const SceneObject& button, const std::vector<Sighting>& sightings) {
  std::string joined;
  for (const Sighting& sighting : sightings) {
    if (!sighting.object->GetTransform().IsChildOf(button.GetTransform())) continue;
    const std::string text = ReadableText(sighting);
    joined += joined.empty() || text.empty() ? text : " " + text;
  }
  return joined;
}

bool IsOperatedAt(const Sighting& sighting, Vec2 position) {
  const Selectable* control = sighting.node.control;
  const auto type = control ? PointerEventType::PointerDown : PointerEventType::PointerClick;
  const auto reaches = [&](Ref<SceneObject> from) {
    return FindPointerHandler(from, type) == sighting.object;
  };
  // An object whose events go to another object is not listed itself.
  if (!sighting.takesPress || !reaches(*sighting.object)) return false;
  const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
  // The raycast may hit something else, such as a label on the button, as long as the event ends
  // up at this object. A cover that leads to another handler makes it unreachable.
  return screen.Contains(position) && reaches(EventSystem::Raycast(position).object);
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Sighting& sighting : Sightings()) {
    if (auto text = ReadableText(sighting); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<ReachableButton> ReachableButtons() {
  std::vector<ReachableButton> buttons;
  if (!EventSystem::Current()) return buttons;
  const auto sightings = Sightings();
  for (const Sighting& sighting : sightings) {
    // `Collect` records only objects that have a rectangle, so this pointer is not null.
    const Vec2 middle = ScreenCenterOf(*sighting.node.rectangle);
    if (!IsOperatedAt(sighting, middle)) continue;
    buttons.push_back({*sighting.object, TextOn(*sighting.object, sightings), middle});
  }
  return buttons;
}

}  // namespace engine
