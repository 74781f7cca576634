/*
 * Moves a tile: shakes on the board, the flight to a target, slides along the dock and the
 * vanishing of a match. Each motion keeps its tween in a field, so that a later one can stop it
 * first. A flight runs from SubmitMove through Fly to Land, which starts the turn upright and then
 * calls the caller back. StopTweens ends them all, the tints included, when the tile is cleared.
 */
#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tiles/tile_flight.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

using engine::Ref;
using engine::Transform;
using engine::Vec3;
using Pipkin::Ease;
using Pipkin::KillActive;
using Pipkin::SimpleCallback;

namespace {

constexpr float kShakeMagnitude = 0.05F;
constexpr float kShakeTime = 0.08F;
/// Of the tile's width. The shudder above is some 2 pixels on a phone, too little to be seen as an answer.
constexpr float kRefusalMagnitude = 0.1F;
constexpr float kRefusalTime = 0.2F;
constexpr float kSlideTime = 0.15F;
constexpr float kLandingTime = 0.15F;
constexpr float kVanishTime = 0.25F;
constexpr float kHighlightDelay = 0.15F;

}  // namespace

void TileBehavior::Shake() { Shake(kShakeMagnitude, kShakeTime); }

void TileBehavior::RefuseTap() {
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::TileClickBlocked);
  // The magnitude is a share of the tile's width, so at a visuals scale of 0.8 it comes to 0.08
  // units.
  Shake(kRefusalMagnitude * visuals->LocalScale().x, kRefusalTime);
}

void TileBehavior::Shake(float magnitude, float time) {
  // Without this, a second shake would start from wherever the first had pushed the tile.
  StopShake();
  shakeTweenCase_ = Pipkin::DOShake(this, magnitude, time);
}

void TileBehavior::StopShake() {
  if (!KillActive(shakeTweenCase_)) return;
  // A killed shake leaves the tile off its place, so the board sets it back. If no shake was
  // running, the tile is not moved.
  if (const auto* board = ILevelController::Current()->GetLevelRepresentation()) board->Place(*this);
}

void TileBehavior::SubmitMove(Ref<Transform> target, Vec3 scale, SimpleCallback onCompleted) {
  // The target is asked for its position anew on each call, so the flight follows a target that
  // moves. If the target is gone, the position it had at the start is used.
  const auto follow = [target, start = target->Position()] { return target ? target->Position() : start; };
  Fly(follow, scale, std::move(onCompleted));
}

void TileBehavior::SubmitMove(Vec3 position, Vec3 scale, SimpleCallback onCompleted) {
  Fly([position] { return position; }, scale, std::move(onCompleted));
}

void TileBehavior::Fly(std::function<Vec3()> destination, Vec3 scale, SimpleCallback onCompleted) {
  // The shake is killed directly, because StopShake would put the tile back on its cell just as it
  // leaves.
  KillActive(std::array{shakeTweenCase_, moveTweenCase_, landingTweenCase_});
  // The orders become -2 and -1, in front of board tiles, whose orders are lower while x - y stays
  // under 100.
  SetSortingOrder(0);
  moveTweenCase_ = Pipkin::StartCase<TileFlight>(TileFlight::kDuration, GetTransform(), *visuals,
                                                 std::move(destination), std::min(scale.x, scale.y));
  moveTweenCase_->OnComplete({this, [this, onCompleted = std::move(onCompleted)] { Land(onCompleted); }});
}

void TileBehavior::Land(const SimpleCallback& onCompleted) {
  // The turn is stored before the callback runs, so if that clears the tile, StopTweens can find
  // and end it.
  landingTweenCase_ = Pipkin::DORotate(this, engine::FromEulerAngles(Vec3(0)), kLandingTime)
                          ->SetCustomEasing(Ease::GetCustomEasingFunction("Dock Rotation Easing"));
  onCompleted();
}

void TileBehavior::DockShuffleMove(Ref<Transform> target, SimpleCallback onCompleted) {
  KillActive(moveTweenCase_);
  // The target's position is read once, so unlike a flight this slide does not follow a target
  // that moves on.
  moveTweenCase_ = Pipkin::DOMove(this, target->Position(), kSlideTime)
                       ->SetEasing(Ease::Type::SineOut)
                       ->OnComplete(std::move(onCompleted));
}

void TileBehavior::MatchAnimation(float delay) {
  vanishTweenCase_ = Pipkin::DOScale(this, 0.0F, {kVanishTime, delay})
                         ->SetCustomEasing(Ease::GetCustomEasingFunction("Dock Easing"));
  // With a delay of 0.2 the tile shrinks from 0.2 to 0.45 seconds, and the highlight comes at
  // 0.35, while it is still shrinking.
  highlightTweenCase_ =
      Pipkin::Tween::DelayedCall(delay + kHighlightDelay, {this, &TileBehavior::PlayHighlight});
}

void TileBehavior::PlayHighlight() {
  const auto highlight = Pipkin::ParticlesController::PlayParticle("Slot Highlight");
  if (!highlight) return;
  highlight->SetPosition(GetTransform().Position() + Vec3(0, 0, -0.2F));
  highlight->SetRotation(engine::FromEulerAngles({-90, 0, 0}));
  highlight->SetDuration(1);
}

void TileBehavior::StopTweens() {
  // A new tween field has to be added to this list, or its tween could go on moving a tile that is
  // back in the pool.
  KillActive(std::array{shakeTweenCase_, backgroundColorTweenCase_, iconColorTweenCase_, moveTweenCase_,
                        landingTweenCase_, vanishTweenCase_, highlightTweenCase_});
}
