/*
 * Sorts an activity's drawing groups by depth and makes instances of its template. Each controller
 * sorts when created, then sets up its interaction controller if it has one. GenerateInstance
 * copies the template under a parent and then charges the consumable items that the activity's
 * exclusion rules name.
 */
#include "narrative/activities/n_activity_controller.h"

#include "engine/core/rounding.h"
#include "engine/prelude.h"
#include "engine/render/drawing/sorted_component.h"
#include "foundation/kvx/drawing/advanced_gizmos.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/scenes/n_scene_data.h"

using engine::Ref;
using engine::Vec3;

void NActivityController::Describe(engine::Type<NActivityController>& type) {
  using Self = NActivityController;
  type.Field("data", &Self::data)
      .Field("interactionController", &Self::interactionController)
      .Field("useAutoSorting", &Self::useAutoSorting)
      .Field("fakeOffset", &Self::fakeOffset)
      .Field("isTutorial", &Self::isTutorial)
      .Operation("SetAutoSorting", &Self::SetAutoSorting)
      .Operation("Sort", &Self::Sort);
}

int NActivityController::Id() const { return data->Id(); }

void NActivityController::OnCreate() {
  Sort();
  if (interactionController) interactionController->Init();
}

void NActivityController::Sort() {
  if (isTutorial || !useAutoSorting) return;
  for (const auto group : GetComponentsInChildren<engine::SortingGroup>()) {
    const float depth = GetTransform().TransformPoint(group->GetTransform().LocalPosition()).z;
    // With fakeOffset 0, a depth of -1.5 gives order 15 and a depth of 2 gives -20. The cast holds
    // extreme results at the limit of its range.
    group->sortingOrder = engine::SaturatingCast((fakeOffset - depth) * 10);
  }
}

Ref<NActivityController> NActivityController::GenerateInstance(Ref<engine::Transform> parent) {
  const auto instance = engine::Instantiate(Ref(this), parent);
  TakeConsumables();
  return instance;
}

void NActivityController::TakeConsumables() {
  for (const auto& item : data->ExclusionDependencies().ConsumableItems()) {
    NSceneRuntimeData& saved = data->Scene()->runtimeData;
    // The saved list keeps the charge to one: a second instance, or the same item listed twice,
    // finds its id and skips.
    if (Holds(saved.UsedItems(), item.itemData->id)) continue;
    item.itemData->AddAmount(-1);
    saved.AddUsedItem(item.itemData->id);
  }
}

void NActivityController::DrawGizmos() {
  if (!Enabled()) return;
  constexpr engine::Color kCyan{0, 1, 1, 1};
  const Vec3 mark = GetTransform().Position() + Vec3(0, 0, fakeOffset);
  for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
    KVX_Framework::AdvancedGizmos::Circle(mark, axis, kCyan, 0.1F);
  }
  // Sorting on each draw keeps the orders up to date while groups are moved in the editor.
  Sort();
}
