/*
 * Keeps the level index and chapter id in memory, reads them from the save at the start, and
 * spawns the kitchen that the level range names. Each completed level moves the index on, saves it
 * and pays Stars. The kitchen's key and its object go together: the key finds the pool that takes
 * the object back.
 */
#include "meta/chapters/chapters_manager.h"

#include "engine/core/number_parse.h"
#include "foundation/save/save_manager.h"
#include "meta/chapters/chapter_data.h"
#include "meta/levels/level_configuration_controller.h"
#include "meta/levels/world_level_controller.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "shell/currency/currency_manager.h"
#include "shell/pools/pool_manager.h"

namespace {

constexpr const char* kCollection = "Chapters";
constexpr const char* kLevelVariable = "CurrentLevelIndex";
constexpr const char* kChapterVariable = "CurrentChapter";
constexpr float kStarsDelay = 0.7F;

}  // namespace

void ChaptersManager::Describe(engine::Type<ChaptersManager>& type) {
  type.Field("FirstLevel", &ChaptersManager::FirstLevel);
}

void ChaptersManager::OnCreate() {
  // Listening begins at creation, ahead of anything that subscribes in its start.
  CustomManagers::VantorCustom_GameController::OnLevelCompletedEvent.Add(this,
                                                                         &ChaptersManager::OnLevelCompleted);
  Instance = this;
}

void ChaptersManager::OnStart() {
  // A negative saved index counts as 0.
  currentLevelIndex_ = std::max(0, SaveManager::GetPersistentVariable(kCollection, kLevelVariable, 0));
  currentChapterID_ =
      SaveManager::GetPersistentVariable(kCollection, kChapterVariable, FirstLevel->ChapterID);
  // A saved chapter that is a plain number, such as "3", is not taken as an id; the first chapter
  // replaces it in memory.
  if (engine::TryParseNumber<int>(currentChapterID_)) currentChapterID_ = FirstLevel->ChapterID;
  const auto& ranges = LevelConfigurationController::Instance->GetLevelConfigurationData();
  SpawnKitchenPrefab(ranges.GetLevelConfigurationOrLast(currentLevelIndex_).KitchenPrefabPoolKey);
}

void ChaptersManager::OnDestroy() {
  // The kitchen lives in a pool, which outlasts the scene.
  if (currentKitchenPrefab_) engine::DestroyImmediate(currentKitchenPrefab_);
}

void ChaptersManager::OnLevelCompleted() {
  // The index goes up before it is written, so winning level 4 saves 5.
  SaveManager::SetPersistentVariable(kCollection, kLevelVariable, ++currentLevelIndex_);
  const int stars = WorldLevelController::Instance->WorldGoalData()->StartToGiveOnLevelCompleted;
  VantorFramework::CurrencyManager::Instance()->AddCurrency(stars, VantorFramework::CurrencyType::Stars,
                                                            kStarsDelay);
}

void ChaptersManager::SpawnKitchenPrefab(const std::string& kitchenToSpawn) {
  // The kitchen already in place is kept. An empty key spawns nothing while there is no kitchen,
  // as both are then empty.
  if (currentKitchen_ == kitchenToSpawn) return;
  currentKitchen_ = kitchenToSpawn;
  currentKitchenPrefab_ =
      VantorFramework::PoolManager::Instance()->GetPrefabPool(currentKitchen_).Spawn(engine::Vec3(0));
}

void ChaptersManager::DespawnKitchenPrefab() {
  if (!currentKitchenPrefab_) return;
  VantorFramework::PoolManager::Instance()
      ->GetPrefabPool(currentKitchen_)
      .Despawn(std::exchange(currentKitchenPrefab_, nullptr));
  // Cleared only after the key has found the pool. Without this, the same kitchen could not be
  // spawned again.
  currentKitchen_.clear();
}
