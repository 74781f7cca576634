#include "puzzle/power_ups/behaviors/hint.h"

#include "engine/core/random.h"
#include "pipkin/tween/tween.h"
#include "puzzle/data/level_data.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

constexpr float kBusySeconds = 1;

/// The group in the dock that a hint completes, and how many tiles that takes: at least one, since a group
/// that is complete already (a triple that leaves, say) still calls for one.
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

// As `Activate` decides, but for the tile it would draw at random from an empty dock: any plain one will do.
engine::Readiness::State PUHintBehavior::Offer() const {
  using State = engine::Readiness::State;
  const auto level = ILevelController::Current();
  if (!level || !level->Dock()) return State::Off;
  if (level->IsBusy()) return State::Waiting;
  const Want want = WantOf(*level);
  if (level->Dock()->GetSlotsAvailable() < want.needed) return State::Waiting;
  if (want.group.empty()) return level->GetActiveTiles(true).empty() ? State::Waiting : State::Ready;
  // The board may hold none of the group's kind, as when the triple that leaves was the last of it.
  return KindOf(want) && !level->GetTilesByType(KindOf(want), want.needed).empty() ? State::Ready
                                                                                   : State::Off;
}

bool PUHintBehavior::Activate() {
  ILevelController& level = *ILevelController::Current();
  if (!CanActivate()) return false;
  const Want want = WantOf(level);
  const TileList plain = level.GetActiveTiles(true);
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
