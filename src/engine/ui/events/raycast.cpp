/*
 * Finds what a pointer hits by walking canvases, and the objects on each, against the order of
 * drawing, so that the first hit is the one drawn on top. One `Search` runs over the canvases,
 * keeping the nearest hit and the canvas and camera of the current visit. Groups, masks and
 * raycasters take effect on the way down, hits are recorded on the way back up.
 */
#include "engine/ui/events/raycast.h"

#include "engine/render/cameras/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_space.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_node.h"

namespace engine {
namespace {

class Search {
 public:
  Search(Vec2 position, std::vector<RaycastResult>* all) : position_(position), all_(all) {}

  // With a list to fill, this stays false, so the walk goes on after the first hit.
  bool IsOver() const { return nearest_.object && !all_; }
  const RaycastResult& Nearest() const { return nearest_; }

  void Visit(const Canvas& canvas) {
    canvas_ = &canvas;
    camera_ = canvas.EventCamera();
    const bool onScreen = camera_ && camera_->IsActiveAndEnabled() && !camera_->targetTexture;
    // Only an overlay goes without a camera; the camera of any other must be active, draw to no
    // texture and see the canvas.
    if (!canvas.IsOverlay() && !(onScreen && canvas.IsSeenBy(*camera_))) return;
    const SceneObject* parent = ParentOf(canvas.GetObject());
    const auto raycaster = canvas.GetComponentInParent<GraphicRaycaster>();
    Visit(canvas.GetObject(), parent ? GroupEffect::On(*parent) : GroupEffect{},
          !raycaster || raycaster->Enabled());
  }

 private:
  /// Against the order of drawing.
  void Visit(SceneObject& object, GroupEffect groups, bool takesInput) {
    const UiNode node = UiNode::Of(object);
    if (!node.IsDrawnBy(*canvas_)) return;
    // Leaves out the whole subtree, since nothing below shows outside the mask's rectangle.
    if (node.mask && !RectangleContainsScreenPoint(*node.rectangle, position_, camera_)) return;
    groups = groups.Inside(node.group);
    // The nearest raycaster decides: an enabled one takes input again below a disabled one.
    if (node.raycaster) takesInput = node.raycaster->Enabled();
    const auto& children = object.OwnedChildren();
    for (auto child = children.rbegin(); child != children.rend() && !IsOver(); ++child) {
      if ((*child)->ActiveSelf()) Visit(**child, groups, takesInput);
    }
    // Tried after its children, which draw over it.
    if (!IsOver() && takesInput && groups.blocksRaycasts && Catches(node)) Add({object, camera_});
  }

  bool Catches(const UiNode& node) const {
    if (!node.graphic || !node.graphic->raycastTarget) return false;
    const auto local = ScreenPointToLocalPointInRectangle(*node.rectangle, position_, camera_);
    return local && node.graphic->Covers(*local);
  }

  void Add(const RaycastResult& hit) {
    if (!nearest_.object) nearest_ = hit;
    if (all_) all_->push_back(hit);
  }

  Vec2 position_;
  std::vector<RaycastResult>* all_;
  RaycastResult nearest_;
  const Canvas* canvas_ = nullptr;
  Ref<Camera> camera_;
};

}  // namespace

RaycastResult RaycastCanvases(Vec2 position, std::vector<RaycastResult>* all) {
  Search search(position, all);
  const auto& canvases = Canvas::InDrawingOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !search.IsOver(); ++canvas) {
    search.Visit(**canvas);
  }
  return search.Nearest();
}

}  // namespace engine
