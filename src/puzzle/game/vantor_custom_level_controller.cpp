/*
 * Turns a level index into a dealt board and reports the result to the game controller. The level
 * and its tile kinds are looked up by index, the kinds are given pools, and only then is the level
 * dealt. The names of those pools add up over the levels loaded this way, and OnDestroy destroys
 * the ones that still exist. Hooks of the base class are passed on to the game, power-up and audio
 * controllers.
 */
#include "puzzle/game/vantor_custom_level_controller.h"

#include "meta/levels/level_configuration_controller.h"
#include "pipkin/pools/pool.h"
#include "pipkin/pools/pool_manager.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/power_ups/buttons/power_up_panel.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

namespace CustomManagers {
namespace {

const std::vector<Pipkin::TileKind>& KindsOfRange(int levelIndex) {
  return LevelConfigurationController::Instance->GetLevelConfigurationData()
      .GetLevelConfigurationOrLast(levelIndex)
      .TilesInChapter;
}

void GivePools(const std::vector<Pipkin::TileKind>& kinds) {
  for (int index = 0; index < std::ssize(kinds); ++index) {
    Pipkin::TileData& kind = *kinds[index];
    // The pool's name depends on the kind's place in the list. A pool already there under that
    // name is taken up again instead of being made twice.
    Pipkin::PoolManager::PoolExists(kind.PoolName(index)) ? kind.InitIfPoolExist(index) : kind.Init(index);
  }
}

}  // namespace

void VantorCustom_LevelController::LoadLevelByChapter(int levelIndex, Pipkin::SimpleCallback onLevelLoaded) {
  BeginLevel(levelIndex, database.As<VantorCustom_LevelDataBase>()->GetEndlessLevel(levelIndex));
  const auto kinds = VantorCustom_LevelDataBase::GetTilesPerLevel(*Level(), KindsOfRange(levelIndex));
  GivePools(kinds);
  // Must follow GivePools, which sets up the kinds' pools for this level. The set holds a reused
  // name once.
  for (const Pipkin::TileKind& kind : kinds) tilePools_.insert(kind->GetPool()->Name());
  DealLevel(kinds, std::move(onLevelLoaded));
}

void VantorCustom_LevelController::UnloadLevel() {
  LevelControllerBase::UnloadLevel();
  // A negative index means that there is no level, and so no range whose kinds could be unloaded.
  if (LoadedLevelIndex() < 0) return;
  for (const Pipkin::TileKind& kind : KindsOfRange(LoadedLevelIndex())) kind->Unload();
}

void VantorCustom_LevelController::OnDestroy() {
  using Pipkin::PoolManager;
  for (const std::string& name : tilePools_) {
    if (PoolManager::HasPool(name)) PoolManager::DestroyPool(PoolManager::GetPoolByName(name));
  }
  LevelControllerBase::OnDestroy();
}

bool VantorCustom_LevelController::IsGameActive() const {
  return VantorCustom_GameController::IsGameActive();
}

float VantorCustom_LevelController::GetPercentageMade() const {
  // Runs backwards from the full board to the empty one: with 60 tiles at the start and 15 left,
  // (15 - 60) / (0 - 60) = 0.75.
  return engine::InverseLerp(float(totalTilesCount_), 0, float(BoardTiles().size()));
}

engine::Ref<Pipkin::GameData> VantorCustom_LevelController::Settings() const {
  return VantorCustom_GameController::Data();
}

void VantorCustom_LevelController::ResetPowerUps() {
  if (VantorCustom_PUController::HasInit()) VantorCustom_PUController::ResetBehaviors();
}

void VantorCustom_LevelController::OnLevelStarting(int levelIndex) {
  if (VantorCustom_PUController::HasInit())
    VantorCustom_PUController::PowerUpsUIController()->OnLevelStarted(levelIndex);
}

void VantorCustom_LevelController::ReportWin() {
  VantorCustom_GameController::OnLevelCompleted();
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::LevelComplete);
}

void VantorCustom_LevelController::ReportLoss() {
  VantorCustom_GameController::OnLevelFailed();
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::LevelFailed);
}

}  // namespace CustomManagers
