/*
 * Combines nested groups from the outermost inwards, so that a group which ignores its parents can
 * drop all that was gathered above it.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/ui/ui_node.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

GroupEffect GroupEffect::On(const SceneObject& object) {
  const SceneObject* parent = ParentOf(object);
  return (parent ? On(*parent) : GroupEffect{}).Inside(UiNode::Of(object).group);
}

GroupEffect GroupEffect::Inside(const CanvasGroup* group) const {
  if (!group) return *this;
  const GroupEffect outer = group->ignoreParentGroups ? GroupEffect{} : *this;
  // Alphas of 0.5 inside 0.5 give 0.25, or 0.5 if the inner group ignores its parents; one false
  // flag is enough to switch off everything inside.
  return {outer.alpha * Clamp01(group->alpha), outer.interactable && group->interactable,
          outer.blocksRaycasts && group->blocksRaycasts};
}

}  // namespace engine
