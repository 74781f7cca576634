#include "puzzle/power_ups/behaviors/hint.h"

#include "engine/core/random.h"
#include "pipkin/tween/tween.h"
#include "puzzle/data/level_data.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

using State = engine::Readiness::State;

constexpr float kBusySeconds = 1;

/// The group in the dock that a hint completes, and how many tiles that takes: a whole triple for none (a
/// triple that leaves is none), and at least one, since a group of three whose last tile is still on its way
/// is complete already.
struct Want {
  SlotableList group;
  int needed = 0;
};

Want WantOf(const ILevelController& level) {
  Want want{level.Dock()->GetHintSlots()};
  want.needed = std::max(Pipkin::LevelData::kSetSize - static_cast<int>(want.group.size()), 1);
  return want;
}

Pipkin::TileKind KindOf(const Want& want) { return want.group.front().As<TileBehavior>()->GetTileData(); }

}  // namespace

// As `Activate` decides, but for the tile it would draw at random for no group: any plain one will do. The
// level at work ends by itself: it waits. Each refusal after that lasts until a tile is taken or returned, so
// it is "cannot use": no room for what the group needs (also in a full tray while a triple leaves, since the
// slots it brought go with it), none of the group's kind on the board, or no group and no plain tile.
State PUHintBehavior::OwnOffer() const {
  const auto level = ILevelController::Current();
  if (!level || !level->Dock()) return State::Off;
  if (level->IsBusy()) return State::Waiting;
  const Want want = WantOf(*level);
  if (level->Dock()->GetSlotsAvailable() < want.needed) return State::Off;
  if (want.group.empty()) return level->GetActiveTiles(true).empty() ? State::Off : State::Ready;
  return KindOf(want) && !level->GetTilesByType(KindOf(want), want.needed).empty() ? State::Ready
                                                                                   : State::Off;
}

bool PUHintBehavior::Activate() {
  if (!CanActivate()) return false;
  ILevelController& level = *ILevelController::Current();
  const Want want = WantOf(level);
  const TileList plain = want.group.empty() ? level.GetActiveTiles(true) : TileList{};
  const Pipkin::TileKind kind =
      want.group.empty() ? plain[engine::Random::Range(0, static_cast<int>(plain.size()))]->GetTileData()
                         : KindOf(want);
  const TileList tiles = level.GetTilesByType(kind, want.needed);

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
