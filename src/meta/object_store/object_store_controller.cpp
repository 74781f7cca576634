/*
 * Fills the store panel with one pooled button for each goal of the current mission, and with the
 * mission's texts and progress. Opening the shop or a mission update rebuilds the list; progress
 * alone only refreshes the numbers and the order; closing the shop returns the buttons to the
 * pool. The button list is the shared state: AddButton fills it, DespawnButtons empties it, and
 * the sort arranges both the list and the scene by it.
 */
#include "meta/object_store/object_store_controller.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "meta/furniture/chapter_object.h"
#include "meta/levels/world_level_controller.h"
#include "meta/missions/buy_furni_sub_mission.h"
#include "meta/missions/mision_manager.h"
#include "meta/object_store/buy_object_button.h"
#include "shell/localization/localization.h"
#include "shell/pools/pool_manager.h"

using Lexiwell::Localization;

namespace {

PrefabPool& ButtonPool() {
  return VantorFramework::PoolManager::Instance()->GetPrefabPool(ObjectStoreController::kPoolKey);
}

}  // namespace

void ObjectStoreController::Describe(engine::Type<ObjectStoreController>& type) {
  type.Field("TransformToSpawnButtons", &ObjectStoreController::TransformToSpawnButtons)
      .Field("CurrentChapter", &ObjectStoreController::CurrentChapter)
      .Field("StoreObject", &ObjectStoreController::StoreObject)
      .Field("MissionTitle", &ObjectStoreController::MissionTitle)
      .Field("MissionDescription", &ObjectStoreController::MissionDescription)
      .Field("ProgressText", &ObjectStoreController::ProgressText)
      .Field("FillImages", &ObjectStoreController::FillImages)
      .Field("NoMissionsTextObject", &ObjectStoreController::NoMissionsTextObject)
      .Field("MissionDataContainer", &ObjectStoreController::MissionDataContainer)
      .Field("NoMissionTitleObject", &ObjectStoreController::NoMissionTitleObject);
}

void ObjectStoreController::OnStart() {
  // The panel stays hidden until OnWorldActivated reports that the shop is in view.
  StoreObject->SetActive(false);
  WorldLevelController::OnWorldActivated.Add(this, &ObjectStoreController::OnWorldActivated);
  MisionManager::OnMissionUpdated.Add(this, &ObjectStoreController::OnMissionUpdated);
  MisionManager::OnMissionProgress.Add(this, &ObjectStoreController::SetProgress);
}

void ObjectStoreController::OnDisable() {
  WorldLevelController::OnWorldActivated.RemoveAllOf(this);
  MisionManager::OnMissionProgress.RemoveAllOf(this);
}

void ObjectStoreController::OnWorldActivated(bool isActive) {
  StoreObject->SetActive(isActive);
  isActive ? OnMissionUpdated() : DespawnButtons();
}

void ObjectStoreController::OnMissionUpdated() {
  CreateBuyButtons();
  SetProgress();
}

void ObjectStoreController::CreateBuyButtons() {
  // Buttons of the previous mission have to go first, since AddButton only appends.
  DespawnButtons();
  NoMissionsTextObject->SetActive(false);
  NoMissionTitleObject->SetActive(false);
  const auto mission = MisionManager::Instance->CurrentMission();
  if (!mission) return;
  if (MisionManager::Instance->CheckIfAllSubMissionsAreCompleted()) return SetNoMissions();

  MissionDataContainer->SetActive(true);
  MissionTitle->text = Localization::Get(mission->title);
  MissionDescription->text = Localization::Get(mission->description);
  for (const auto subMission : mission->subMissions) AddButton(subMission);
  // This has to come before the sort: the front is still the button of the mission's first goal,
  // even if that goal has been reached and is about to move back.
  OnStoreLoaded.Invoke(buyButtons_.front());
  SortSubMissionButtons();
}

void ObjectStoreController::AddButton(engine::Ref<SubMisionData> subMission) {
  const auto button = ButtonPool().Spawn()->GetComponent<BuyObjectButton>();
  engine::Transform& transform = button->GetTransform();
  transform.SetParent(TransformToSpawnButtons);
  // Keeps x and y but sets the depth to 0, and the scale below to 1, whatever the button brought
  // along from its former parent.
  transform.SetLocalPosition({engine::Vec2(transform.LocalPosition()), 0});
  transform.SetLocalScale(engine::Vec3(1));
  // The cast means that the goals offered here must be BuyFurniSubMission; SetData reads the price
  // and the object from the result.
  button->SetData(subMission.As<BuyFurniSubMission>());
  buyButtons_.push_back(button);
}

void ObjectStoreController::DespawnButtons() {
  // The member is emptied before the first button is returned, so code that runs during the loop
  // finds no half-despawned list, and a second call has nothing to do.
  for (const auto button : std::exchange(buyButtons_, {})) {
    // Leaving the panel first keeps returned buttons out of the sibling order that
    // SortSubMissionButtons numbers from 0.
    button->GetTransform().SetParent(ButtonPool().GetPoolParent()->GetTransform());
    ButtonPool().Despawn(button->GetObject());
  }
}

void ObjectStoreController::SetNoMissions() {
  // Coming from CreateBuyButtons the list is already empty and this does nothing; a direct call
  // needs it.
  DespawnButtons();
  MissionTitle->text.clear();
  MissionDescription->text.clear();
  NoMissionsTextObject->SetActive(true);
  NoMissionTitleObject->SetActive(true);
  MissionDataContainer->SetActive(false);
}

void ObjectStoreController::SetProgress() {
  const MissionsSaveData& progress = MisionManager::Instance->SavedData();
  ProgressText->text = progress.ProgressText();
  for (const auto image : FillImages) image->fillAmount = progress.ProgressShare();
  // Progress may mean that a goal has just been reached, and its button then belongs behind the
  // open ones.
  SortSubMissionButtons();
}

void ObjectStoreController::SortSubMissionButtons() {
  // The key is false for an open goal and true for a reached one, and false sorts first. Being
  // stable, the sort keeps the existing order within each group: A reached, B open, C open, D
  // reached becomes B, C, A, D. A button without a goal counts as open.
  std::ranges::stable_sort(buyButtons_, {}, [](auto button) {
    return button->CurrentSubMission() && button->CurrentSubMission()->IsGoalReached();
  });
  // Sorting moves only the list's entries; the sibling indexes carry that order over to the scene.
  for (int index = 0; const auto button : buyButtons_) button->GetTransform().SetSiblingIndex(index++);
}
