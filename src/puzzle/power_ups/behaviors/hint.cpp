#include "puzzle/power_ups/behaviors/hint.h"

#include "engine/core/random.h"
#include "pipkin/tween/tween.h"
#include "puzzle/data/level_data.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

constexpr float kBusySeconds = 1;

engine::Ref<TileBehavior> RandomPlainTile(const ILevelController& level) {
  const TileList tiles = level.GetActiveTiles(true);
  return tiles.empty() ? nullptr : tiles[engine::Random::Range(0, static_cast<int>(tiles.size()))];
}

/// Empty when there is nothing to send, or no room for it.
TileList ChooseTiles(const ILevelController& level) {
  const SlotableList group = level.Dock()->GetHintSlots();
  const auto chosen = group.empty() ? RandomPlainTile(level) : group.front().As<TileBehavior>();
  const int needed = Pipkin::LevelData::kSetSize - static_cast<int>(group.size());
  // A group that is complete already still calls for one tile.
  if (!chosen || !chosen->GetTileData() || level.Dock()->GetSlotsAvailable() < std::max(needed, 1)) return {};
  return level.GetTilesByType(chosen->GetTileData(), needed);
}

}  // namespace

// As `ChooseTiles` decides, but for the tile it would draw at random from an empty dock.
bool PUHintBehavior::CanActivate() const {
  const auto level = ILevelController::Current();
  if (!level || level->IsBusy() || !level->Dock()) return false;
  const SlotableList group = level->Dock()->GetHintSlots();
  const int needed = Pipkin::LevelData::kSetSize - static_cast<int>(group.size());
  if (level->Dock()->GetSlotsAvailable() < std::max(needed, 1)) return false;
  return !group.empty() || !level->GetActiveTiles(true).empty();
}

bool PUHintBehavior::Activate() {
  ILevelController& level = *ILevelController::Current();
  if (!CanActivate()) return false;
  const TileList tiles = ChooseTiles(level);
  if (tiles.empty()) return false;

  BeginBoardWork();
  for (const auto tile : tiles) {
    tile->MarkAsSubmitted();
    tile->DisableEffect();
    tile->SetState(true, false);
  }
  level.SubmitElements(tiles);
  delayCase_ = Pipkin::Tween::DelayedCall(kBusySeconds, {this, &PUHintBehavior::EndBoardWork});
  return true;
}

void PUHintBehavior::ResetBehavior() {
  Pipkin::KillActive(delayCase_);
  SetIsBusy(false);
}
