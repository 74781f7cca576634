// The level controller's life, and the loading of levels.

#include "puzzle/level/level_controller_base.h"

#include "engine/core/format.h"
#include "engine/prelude.h"
#include "pipkin/save/save_controller.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/layout/background_behavior.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/level/level_save.h"
#include "puzzle/spawn/level_spawn_animation.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_effect.h"

using engine::Ref;
using Pipkin::LevelData;
using Pipkin::SimpleCallback;

LevelControllerBase::LevelControllerBase() = default;
LevelControllerBase::~LevelControllerBase() = default;

void LevelControllerBase::Describe(engine::Type<LevelControllerBase>& type) {
  type.Field("database", &LevelControllerBase::database)
      .Field("levelSpawnAnimation", &LevelControllerBase::levelSpawnAnimation)
      .Field("levelScaler", &LevelControllerBase::levelScaler)
      .Field("levelObject", &LevelControllerBase::levelObject)
      .Field("layersParentObject", &LevelControllerBase::layersParentObject)
      .Field("dock", &LevelControllerBase::dock);
}

void LevelControllerBase::Init() {
  MakeCurrent();
  levelObject->SetActive(true);  // The dock's slots may lie below it.
  levelScaler->Init(Settings());
  gameplayTimer_.OnTimerFinished.Add(this, &LevelControllerBase::OnTimerFinished);
  database->Init();
  dock->Init(this);
  // `OnDestroy` takes a null save to mean that this was never reached. `LoadBackground` below
  // reads the furthest level from it.
  levelSave_ = Pipkin::SaveController::GetSaveObject<LevelSave>("level");
  GetObject().AddComponent<RaycastController>()->Init();
  // Runs as the last hold on the board is lifted, so a board that has only ice or crates uncovered
  // is freed before the player needs a tap.
  RaycastController::OnInputActivated.Add(this, &LevelControllerBase::FreeDeadEnd);
  LinkEffects();
  LoadBackground();
}

void LevelControllerBase::LinkEffects() {
  for (const auto effect : database->tileEffects) {
    // `emplace` keeps the first effect of a type; a later one is only logged.
    if (effectsLink_.emplace(effect->EffectType(), effect).second) continue;
    engine::LogError("Tile effect with type {0} has duplicates in the database!",
                     engine::EnumName(effect->EffectType()));
  }
}

void LevelControllerBase::OnDestroy() {
  if (!levelSave_) return;
  levelSpawnAnimation->Clear();
  if (dock) dock->Unload();
  database->Unload();
}

void LevelControllerBase::LoadLevel(int levelIndex, SimpleCallback onLevelLoaded) {
  // Comes before the deal, because it sets the `level_` whose kinds the next line asks for.
  BeginLevel(levelIndex, database->GetLevel(ChooseRealLevel(levelIndex)));
  DealLevel(database->AvailableForLevel(level_), std::move(onLevelLoaded));
}

// A random level is remembered in the save, so trying again brings the same one: if index 60 was
// given level 12, it stays 12 until `RecordWin` clears the flag. A saved index of -1 means that
// none has been chosen.
int LevelControllerBase::ChooseRealLevel(int levelIndex) {
  LevelSave& save = *levelSave_;
  if (save.IsPlayingRandomLevel && save.DisplayLevelIndex == levelIndex && save.RealLevelIndex != -1)
    return save.RealLevelIndex;
  save.RealLevelIndex = database->GetRandomLevelIndex(levelIndex, save.LastPlayerLevelIndex, false);
  save.LastPlayerLevelIndex = save.RealLevelIndex;
  if (save.RealLevelIndex != levelIndex) save.IsPlayingRandomLevel = true;
  return save.RealLevelIndex;
}

void LevelControllerBase::BeginLevel(int levelIndex, Ref<LevelData> level) {
  PrepareField(levelIndex, level);
  levelSave_->DisplayLevelIndex = levelIndex;
  // By now the old level is unloaded and both the loaded and the displayed index are the new ones,
  // but no tiles have been dealt.
  OnLevelStarting(levelIndex);
  if (!level->timer.Enabled()) return;
  // The maximum goes in first, since `Start` copies it into the time left. A level without a timer
  // returns above, and its countdown stays stopped.
  gameplayTimer_.SetMaxTime(float(level->timer.Value()));
  gameplayTimer_.Start();
}

void LevelControllerBase::DealLevel(const std::vector<Pipkin::TileKind>& kinds,
                                    SimpleCallback onLevelLoaded) {
  engine::Log("SpawnObjects at time: " + engine::ToText(float(engine::Time::Now())));
  levelRepresentation_->SpawnObjects(kinds);
  ShowBoard(std::move(onLevelLoaded));
  dock->PlayAppearAnimation();
  LoadBackground();
}

void LevelControllerBase::LoadCustomLevel(Ref<LevelData> levelData, Ref<Pipkin::PreloadedLevelData> preloaded,
                                          const Pipkin::BackgroundData& background, bool animateDock,
                                          SimpleCallback onLevelLoaded) {
  PrepareField(-1, levelData);
  // Stays set until `CompleteCustomLevel`, as `LoadLevel` does not clear it. A custom level also
  // skips `BeginLevel`, and so leaves the displayed index in the save alone and starts no
  // countdown.
  isCustomLevel_ = true;
  levelRepresentation_->SpawnObjects(*preloaded);
  ShowBoard(std::move(onLevelLoaded));
  if (animateDock) dock->PlayAppearAnimation();
  LoadBackground(background);
}

void LevelControllerBase::PrepareField(int levelIndex, Ref<LevelData> level) {
  // The old board has to go while `levelRepresentation_` still points to it, and before the flags
  // below are set for the new one.
  if (levelRepresentation_) UnloadLevel();
  level_ = level;
  loadedLevelIndex_ = levelIndex;
  firstTimeCompletedLevel_ = false;
  isWon_ = false;
  // Stays so until the spawn animation ends and `ShowBoard` clears it.
  isBusy_ = true;
  isLevelLoaded_ = false;
  levelObject->SetActive(true);
  levelRepresentation_ = std::make_unique<LevelRepresentation>(level, *layersParentObject, this);
  FitField();
}

void LevelControllerBase::FitField() {
  // Comes first, because the field's centre and each tile's place are worked out from what it
  // measures. Tiles placed for an earlier view have to be placed again, or they would keep the old
  // spacing.
  levelScaler->Recalculate(level_);
  layersParentObject->GetTransform().SetPosition({levelScaler->LevelFieldCenter(), 0});
  for (const auto tile : levelRepresentation_->Tiles()) levelRepresentation_->Place(*tile);
}

void LevelControllerBase::OnLateFrame() {
  if (levelRepresentation_ && levelScaler->HasViewChanged()) FitField();
}

void LevelControllerBase::ShowBoard(SimpleCallback onLevelLoaded) {
  // The level counts as loaded before the hold is lifted, since lifting it can call listeners at
  // once. The caller's callback comes last, when the board is neither held nor busy.
  const auto finish = [this, onLevelLoaded = std::move(onLevelLoaded)] {
    isLevelLoaded_ = true;
    RaycastController::Enable(RaycastController::Hold::Deal);
    isBusy_ = false;
    onLevelLoaded();
  };
  // Has to come before the animation, whose end lifts the `Deal` hold that this sets. The other
  // way round, an animation that ended at once would leave the board held.
  RaycastController::NewBoard();
  levelSpawnAnimation->Play(*levelRepresentation_, {this, finish});
  OnBoardBuilt();
}

void LevelControllerBase::LoadBackground(Pipkin::BackgroundData background) {
  // The member is emptied along with the object, so that returning below without a template leaves
  // no reference to a destroyed background.
  if (background_) engine::Destroy(std::exchange(background_, nullptr)->GetObject());
  if (!background.backgroundTemplate)
    background = database->GetLastAvailableBackgroundData(MaxReachedLevelIndex());
  if (!background.backgroundTemplate) return;
  background_ = engine::Instantiate(background.backgroundTemplate, levelObject->GetTransform())
                    ->GetComponent<BackgroundBehavior>();
}

void LevelControllerBase::UnloadLevel() {
  ResetPowerUps();
  gameplayTimer_.Reset();
  levelSpawnAnimation->Clear();
  dock->DisposeQuickly();
  dock->HideSlots();
  // Tiles in flight have left the dock and are added to the board only on landing, so they are
  // cleared here by themselves. The list is emptied before the walk.
  for (const auto tile : std::exchange(returningTiles_, {})) tile->Clear();
  // The last landing would normally end this step, but tiles cleared in the air do not get that
  // far; left running, the step would go on keeping taps. If none runs, this does nothing.
  RaycastController::EndStep(RaycastController::Step::Return);
  if (levelRepresentation_) levelRepresentation_->Clear();
  levelRepresentation_.reset();
}

void LevelControllerBase::CompleteCustomLevel() {
  if (levelRepresentation_) UnloadLevel();
  isCustomLevel_ = false;
}

Ref<TileEffect> LevelControllerBase::GetTileEffect(Pipkin::TileEffectType type) const {
  const auto found = effectsLink_.find(type);
  return found == effectsLink_.end() ? nullptr : found->second;
}
