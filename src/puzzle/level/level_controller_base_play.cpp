// What the level controller does while a level is played.

#include "pipkin/save/save_controller.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/layout/level_scaler.h"
#include "puzzle/level/level_controller_base.h"
#include "puzzle/level/level_save.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_effect.h"

using Tile = engine::Ref<TileBehavior>;

namespace {

constexpr int kRewardWithoutLevel = 5;

}  // namespace

void LevelControllerBase::SubmitElement(Tile tile) {
  if (!Take(tile)) return;
  levelRepresentation_->UpdateStates(true);
  FreeDeadEnd();
  OnElementSubmitted();
}

void LevelControllerBase::SubmitElements(const TileList& tiles) {
  for (const Tile tile : tiles) Take(tile);
  if (levelRepresentation_) levelRepresentation_->UpdateStates(true);
  FreeDeadEnd();
}

bool LevelControllerBase::Take(Tile tile) {
  if (std::ranges::count(BoardTiles(), tile) == 0) return false;
  if (dock->IsFilled()) {
    tile->ResetSubmitState();
    OnSlotsFilled();
    return false;
  }
  // The hint marks its tiles itself, and each taken tile counts once for the effects that listen.
  if (!tile->IsSubmitted()) tile->MarkAsSubmitted();
  tile->SetState(true, false);
  dock->SubmitToSlot(tile, false);
  levelRepresentation_->RemoveObject(tile);
  return true;
}

void LevelControllerBase::OnTileSubmitted(Tile tile) {
  if (!IsGameActive()) return;
  if (tile->Effect()) tile->Effect()->OnTileSubmitted();
  for (const Tile other : BoardTiles()) {
    if (other->Effect()) other->Effect()->OnAnyTileSubmitted();
  }
}

// Ice and crates give way only as tiles are taken. With nothing else uncovered they would hold for ever.
void LevelControllerBase::FreeDeadEnd() {
  const TileList uncovered = GetClickableTiles();
  if (std::ranges::any_of(uncovered, [](Tile tile) { return tile->IsFree(); })) return;
  for (const Tile tile : uncovered) tile->DisableEffect();
}

// From the start of their flight the tiles keep their cells, so what they will cover is covered at once; the
// board keeps taps until the last has landed, and then the callback comes, once.
bool LevelControllerBase::ReturnTiles(int count, Pipkin::SimpleCallback callback) {
  TileList tiles;
  for (const auto element : dock->RemoveObjects(count)) tiles.push_back(element.As<TileBehavior>());
  if (tiles.empty()) {
    callback();
    return false;
  }
  RaycastController::BeginStep(RaycastController::Step::Return);
  const auto inFlight = std::make_shared<std::size_t>(tiles.size());
  for (const Tile tile : tiles) {
    const auto arrive = [this, tile, tiles, inFlight, callback] {
      tile->SetPosition(*tile);
      if (--*inFlight != 0) return;
      RevertElements(tiles);
      RaycastController::EndStep(RaycastController::Step::Return);
      callback();
    };
    const engine::Vec3 cell = tile->GetTransform().Parent()->TransformPoint(levelScaler->GetPosition(*tile));
    tile->SubmitMove(cell, {levelScaler->TileSize(), 0}, {this, arrive});
    returningTiles_.push_back(tile);
    levelRepresentation_->AwaitReturn(tile);
  }
  return true;
}

void LevelControllerBase::RevertElements(const TileList& tiles) {
  for (const Tile tile : tiles) {
    std::erase(returningTiles_, tile);
    tile->ResetSubmitState();
    levelRepresentation_->AddObject(tile);
    levelRepresentation_->Place(*tile);
  }
  levelRepresentation_->UpdateStates(true);
  FreeDeadEnd();
}

Tile LevelControllerBase::SpawnDockTile(int tileID) {
  const Tile tile = TileBehavior::TakeFromPool(database->GetTile(tileID), {-1, -1, 0});
  tile->SetScale(levelScaler->SlotSize());
  tile->MarkAsSubmitted();
  dock->SubmitToSlot(tile, true);
  return tile;
}

// The tray has room before the loss lets go, so the board is never drawn in play while full.
void LevelControllerBase::Revive() {
  ReturnTiles(TilesReturnedByRevive(), {});
  RaycastController::Enable(RaycastController::Hold::Loss);
  if (level_->timer.Enabled()) gameplayTimer_.Start();
}

void LevelControllerBase::OnMatchCompleted() {
  const bool isCleared =
      levelRepresentation_ && BoardTiles().empty() && dock->IsEmpty() && returningTiles_.empty();
  if (!isCleared || !IsGameActive() || std::exchange(isWon_, true)) return;
  RaycastController::Disable(RaycastController::Hold::Win);
  gameplayTimer_.Reset();
  RecordWin();
  ReportWin();
}

void LevelControllerBase::RecordWin() {
  LevelSave& save = *levelSave_;
  save.IsPlayingRandomLevel = false;
  ++save.DisplayLevelIndex;
  firstTimeCompletedLevel_ = save.MaxReachedLevelIndex < save.DisplayLevelIndex;
  if (firstTimeCompletedLevel_) save.MaxReachedLevelIndex = save.DisplayLevelIndex;
  Pipkin::SaveController::MarkAsSaveIsRequired();
}

// A triple that is leaving makes room: the dock asks again once it has gone, if it is still full.
void LevelControllerBase::OnSlotsFilled() {
  if (IsGameActive() && !dock->IsLeaving()) ReportLoss();
}

int LevelControllerBase::MaxReachedLevelIndex() const { return levelSave_->MaxReachedLevelIndex; }

int LevelControllerBase::DisplayedLevelIndex() const { return levelSave_->DisplayLevelIndex; }

void LevelControllerBase::ClampMaxReachedLevel() {
  levelSave_->MaxReachedLevelIndex =
      std::max(0, std::min(MaxReachedLevelIndex(), database->AmountOfLevels() - 1));
}

int LevelControllerBase::GetCurrentLevelReward() const {
  if (!level_) return kRewardWithoutLevel;
  return firstTimeCompletedLevel_ ? level_->coinsReward : level_->coinsReward / 4;
}
