/*
 * Supplies the defaults behind the drawing order: the object's own position as the point to
 * measure, and a live list that sorting groups join and leave as they are enabled and disabled.
 */
#include "engine/render/drawing/sorted_component.h"

#include "engine/render/drawing/live_list.h"
#include "engine/scene/transform.h"

namespace engine {

void SortedComponent::Describe(Type<SortedComponent>& type) {
  type.Field("sortingLayer", &SortedComponent::sortingLayer)
      .Field("sortingOrder", &SortedComponent::sortingOrder);
}

Vec3 SortedComponent::SortingPosition() const { return GetTransform().Position(); }

void SortingGroup::OnEnable() { LiveList<SortingGroup>::Add(*this); }
void SortingGroup::OnDisable() { LiveList<SortingGroup>::Remove(*this); }

}  // namespace engine
