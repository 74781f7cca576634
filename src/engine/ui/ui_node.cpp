/*
 * Sorts the components of one object into typed slots in a single pass. Of finds the rectangle
 * first and then hands each component to Add, which asks for its role and lets KeepFirst fill the
 * matching slot. The first component that qualifies wins, in the order in which the object owns
 * them.
 */
#include "engine/ui/ui_node.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/readiness.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

// The cast is unchecked, so T has to fit the role that led here. A component that does not count
// leaves the slot open: if the first of two graphics is disabled, the second is kept.
template <class T>
void KeepFirst(T*& slot, Component& component, bool counts) {
  if (!slot && counts) slot = static_cast<T*>(&component);
}

}  // namespace

UiNode UiNode::Of(const SceneObject& object) {
  UiNode node;
  // This comes before the loop because Add reads the rectangle to decide what is usable.
  node.rectangle = object.GetTransform().AsRect();
  for (const auto& component : object.OwnedComponents()) node.Add(*component);
  return node;
}

void UiNode::Add(Component& component) {
  using Role = UiComponent::Role;
  const bool usable = rectangle && component.Enabled();
  switch (UiComponent::RoleOf(component)) {
    case Role::None:
      return;
    case Role::Canvas:
      return KeepFirst(canvas, component, true);
    case Role::Raycaster:
      return KeepFirst(raycaster, component, true);
    case Role::Group:
      return KeepFirst(group, component, component.Enabled());
    case Role::Guard:
      return KeepFirst(guard, component, true);
    case Role::Graphic:
      return KeepFirst(graphic, component, usable);
    case Role::Mask:
      return KeepFirst(mask, component, usable);
    case Role::Control:
      return KeepFirst(control, component, usable);
    case Role::Condition:
      return KeepFirst(condition, component, usable);
    case Role::LayoutGroup:
      return KeepFirst(layoutGroup, component, usable);
    case Role::LayoutElement:
      return KeepFirst(layoutElement, component, usable);
    case Role::Fitter:
      return KeepFirst(fitter, component, usable);
  }
}

bool UiNode::IsDrawnBy(const Canvas& owner) const {
  // The owner itself passes even while disabled; another canvas passes only if it is enabled and
  // does not override sorting.
  return !canvas || canvas == &owner || (canvas->Enabled() && !canvas->overrideSorting);
}

const SceneObject* ParentOf(const SceneObject& object) {
  const Transform* parent = object.GetTransform().Parent().Get();
  return parent ? &parent->GetObject() : nullptr;
}

}  // namespace engine
