/*
 * Waits after a pair is reported, then wiggles a random clickable tile of the same kind until the
 * help is removed. The flag hasStartedHelp_ is set by the first report and blocks later ones
 * through both the wait and the wiggle. RemoveHelp, run on a triple or a level start, is what
 * clears it and lets help begin again.
 */
#include "puzzle/dock/presentation/match_helper_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/core/random.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

using engine::Tweens;

void MatchHelperController::Describe(engine::Type<MatchHelperController>& type) {
  type.Field("_WaitTimeToHelp", &MatchHelperController::WaitTimeToHelp)
      .Field("_TimeRotatingTile", &MatchHelperController::TimeRotatingTile)
      .Field("_AngleRotatingTile", &MatchHelperController::AngleRotatingTile)
      .Field("_IntervalForTile", &MatchHelperController::IntervalForTile);
}

void MatchHelperController::OnStart() {
  VantorCustom_DockBehavior::MatchHelpFound.Add(this, &MatchHelperController::OnMatchHelpFound);
  VantorCustom_DockBehavior::MatchCombined.Add(this, &MatchHelperController::RemoveHelp);
  // Tiles are pooled, so a wiggle would otherwise go on in the next level.
  CustomManagers::VantorCustom_GameController::OnLevelStartEvent.Add(this,
                                                                     &MatchHelperController::RemoveHelp);
}

void MatchHelperController::OnMatchHelpFound(engine::Ref<ISlotable> element) {
  if (std::exchange(hasStartedHelp_, true)) return;
  // The kind is captured rather than the element, so the delayed call does not depend on what has
  // become of that element by then.
  waiting_ = CallAfter(WaitTimeToHelp,
                       {this, [this, kind = element.As<TileBehavior>()->GetTileData()] { Help(kind); }});
}

// The game and the board may have changed during the wait, so both are looked at only now. If no
// tile fits, nothing is tried again before the next RemoveHelp, since the flag stays set.
void MatchHelperController::Help(const Pipkin::TileKind& kind) {
  if (!CustomManagers::VantorCustom_GameController::IsGameActive()) return;
  TileList tiles = ILevelController::Current()->GetClickableTiles();
  std::erase_if(tiles, [&](auto tile) { return tile->GetTileData() != kind; });
  if (tiles.empty()) return;
  tileToHelp_ = tiles[engine::Random::Range(0, static_cast<int>(tiles.size()))];
  Wiggle();
}

void MatchHelperController::Wiggle() {
  helpEffectSequence_ = Tweens::NewSequence(tileToHelp_);
  // With the defaults the tile turns to 10, 0, -10 and 0 degrees in 0.2 seconds each, then pauses
  // for 0.5, so one loop lasts 1.3 seconds. Ending at 0 lets the next loop start without a jump.
  for (const float angle : {AngleRotatingTile, 0.0F, -AngleRotatingTile, 0.0F}) {
    helpEffectSequence_.Append(
        Tweens::LocalRotate(tileToHelp_->GetTransform(), {0, 0, angle}, TimeRotatingTile)
            .SetEase(engine::Ease::Linear));
  }
  helpEffectSequence_.AppendInterval(IntervalForTile).SetLoops(engine::Tween::kForever);
}

// Works at any stage: it stops a wait that has not ended as well as a wiggle under way.
void MatchHelperController::RemoveHelp() {
  waiting_.Stop();
  hasStartedHelp_ = false;
  helpEffectSequence_.Kill();
  // Killing the sequence can leave the tile tilted, so its rotation is set back to zero.
  if (const auto tile = std::exchange(tileToHelp_, nullptr))
    tile->GetTransform().SetLocalEulerAngles(engine::Vec3(0));
}
