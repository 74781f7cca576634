/*
 * Keeps the table of scene templates, answers questions about the current scene, and stores which
 * scene was loaded last and when. The table is filled from NActivityDatabase by Initialize, or by
 * a call of Scenes() that finds it empty. The last scene's id goes to the preferences, the shuffle
 * date to DatesManager and the load date to the save. SetLastLoadedSceneId writes the first two
 * together, while the load date has its own setter.
 */
#include "narrative/scenes/n_scene_manager.h"

#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/kvx/prefs/dates_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/variable_rev.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/scenes/activity_stream.h"
#include "narrative/scenes/n_scene_data.h"

using engine::DateTime;
using engine::Ref;
using Glimmerbark::TimeManager::NTimeManager;
using Glimmerbark::VeziRivezurev::VariableRev;

namespace {

constexpr std::string_view kLastScenePreference = "LastLoadedScene";
constexpr std::string_view kShuffleDate = "SceneShuffle";

}  // namespace

VariableRev NSceneManager::RuntimeData::LastLoadedSceneDateDeclaration() {
  return {"LastLoadedSceneDate (Date.Now)",
          DateTime::MinValue().ToString(),
          Glimmerbark::VeziRivezurev::TypeData::DateTime,
          "Activities",
          "",
          engine::Guid::Parse("f26554ba-e297-4a67-8884-7d340fc6b222")};
}

DateTime NSceneManager::RuntimeData::LastLoadedSceneDate() {
  // Getter and setter both take the variable's id from the one declaration, so that they keep to
  // the same entry.
  return SaveManager::GetPersistentVariable(LastLoadedSceneDateDeclaration().idVariable,
                                            DateTime::MinValue());
}

void NSceneManager::RuntimeData::SetLastLoadedSceneDate(DateTime date) {
  SaveManager::SetPersistentVariable(LastLoadedSceneDateDeclaration().idVariable, date);
}

void NSceneManager::Initialize() {
  // A second call keeps the entries that are there; of two scenes with one id, the first stays.
  for (const auto scene : NActivityDatabase::Scenes())
    scenes_->try_emplace(scene->id, scene->sceneController);
}

const NSceneManager::Table& NSceneManager::Scenes() {
  if (scenes_->empty()) Initialize();
  return *scenes_;
}

bool NSceneManager::IsShowing(int id) {
  return currentController_ && currentController_->sceneData->id == id;
}

Ref<NActivityController> NSceneManager::FindGeneratedActivity(int activityId) {
  return currentController_ ? currentController_->GetGeneratedActivityControllerById(activityId) : nullptr;
}

engine::OrderedMap<int, Ref<NSceneData>> NSceneManager::GetUnlockedScenes() {
  engine::OrderedMap<int, Ref<NSceneData>> unlocked;
  for (const auto scene : NActivityDatabase::Scenes()) {
    if (scene->exclusions.IsUnlocked()) unlocked.try_emplace(scene->id, scene);
  }
  return unlocked;
}

NSceneManager::Table NSceneManager::GetSameRegionScenes(RegionType region) {
  Table found;
  for (const auto scene : NActivityDatabase::Scenes()) {
    if (scene->ownerRegion == region) found.try_emplace(scene->id, scene->sceneController);
  }
  return found;
}

std::optional<NSceneManager::Table> NSceneManager::GetSameRegionScenes() {
  if (!currentController_) return std::nullopt;
  return GetSameRegionScenes(currentController_->sceneData->ownerRegion);
}

int NSceneManager::LastLoadedSceneId() {
  // 0 counts as nothing stored. The 1 goes through the setter, so this read can also stamp the
  // shuffle date.
  if (engine::Preferences::GetInt(kLastScenePreference) == 0) SetLastLoadedSceneId(1);
  return engine::Preferences::GetInt(kLastScenePreference);
}

void NSceneManager::SetLastLoadedSceneId(int id) {
  SetLastSceneShuffleDate(NTimeManager::CurrentTime());
  engine::Preferences::SetInt(kLastScenePreference, id);
}

DateTime NSceneManager::LastSceneShuffleDate() { return KVX_Framework::DatesManager::GetDate(kShuffleDate); }

void NSceneManager::SetLastSceneShuffleDate(DateTime date) {
  KVX_Framework::DatesManager::UpdateDate(kShuffleDate, date);
}

engine::TimeSpan NSceneManager::LeftTimeForSceneShuffle() {
  const DateTime last = LastSceneShuffleDate();
  // After a shuffle at 14:20:30 the rest of the hour is 39 minutes and 30 seconds, which makes
  // 15:00:00 the due time. At 14:50:00 ten minutes are left; at 15:10:00 the difference is
  // negative, and the maximum turns it into zero.
  const DateTime due = last + NSceneController::RuntimeData::RestOfHour(last);
  return std::max(engine::TimeSpan::Zero(), due - NTimeManager::CurrentTime());
}
