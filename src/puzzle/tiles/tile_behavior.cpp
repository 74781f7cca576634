/*
 * Keeps the state of a pooled tile: its cell, draw order, tint, tap rules and effect. A tap has to
 * pass TakesTap and then the effect's BeforeTileSubmitted before the level controller is asked to
 * submit the tile. MarkAsSubmitted puts the tile out of reach of taps until ResetSubmitState.
 * Clear stops its tweens, drops its effect and resets the submit state, so that TakeFromPool can
 * hand the same object out again.
 */
#include "puzzle/tiles/tile_behavior.h"

#include "engine/physics/box_collider.h"
#include "engine/prelude.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "pipkin/pools/pool.h"
#include "pipkin/pools/pool_manager.h"
#include "pipkin/tween/shapes/renderer_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_effect.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"
#include "shell/platform/native/vibrator.h"
#include "shell/settings/settings_controller.h"

using engine::Color;
using engine::Ref;

namespace {

/// A tile takes or refuses taps from the frame its state changes, so its tint goes most of the way there in
/// that frame, and reads as its new state, and fades the rest of the way.
constexpr float kTintHead = 0.7F;
constexpr float kTintTime = 0.15F;
constexpr int kOrdersInALayer = 100;
/// The plate, the icon and an effect.
constexpr int kOrdersInATile = 3;

void Tint(Ref<engine::SpriteRenderer> sprite, Pipkin::TweenCasePtr& tween, Color color, bool withAnimation) {
  // The old fade goes first, even when the colour already matches, or it would carry the sprite on
  // to its own target.
  Pipkin::KillActive(tween);
  if (sprite->color == color) return;
  if (!withAnimation) {
    sprite->color = color;
    return;
  }
  // From 1 to 0.7 a channel jumps to 0.79 at once, and the tween covers the rest.
  sprite->color = engine::Lerp(sprite->color, color, kTintHead);
  tween = Pipkin::DOColor(sprite, color, kTintTime)->SetEasing(Pipkin::Ease::Type::QuadOut);
}

}  // namespace

void TileBehavior::Describe(engine::Type<TileBehavior>& type) {
  type.Field("iconSpriteRenderer", &TileBehavior::iconSpriteRenderer)
      .Field("backgroundSpriteRenderer", &TileBehavior::backgroundSpriteRenderer)
      .Field("visuals", &TileBehavior::visuals)
      .Field("boxCollider", &TileBehavior::boxCollider);
}

Ref<TileBehavior> TileBehavior::TakeFromPool(const Pipkin::TileKind& kind, Pipkin::ElementPosition position) {
  if (!kind || !kind->GetPool()) throw std::invalid_argument("the tile's kind is unknown, or has no pool");
  const auto tile = kind->GetPool()->GetPooledComponent<TileBehavior>();
  // A matched tile has shrunk to nothing by the time it is cleared, so a reused one needs its
  // scale back.
  tile->GetTransform().SetLocalScale(engine::Vec3(1));
  tile->GetTransform().SetLocalEulerAngles(engine::Vec3(0));
  tile->Init(kind, position);
  return tile;
}

void TileBehavior::Init(Pipkin::TileKind kind, Pipkin::ElementPosition position) {
  tileData_ = std::move(kind);
  isBlocked_ = false;
  SetPosition(position);
}

void TileBehavior::SetPosition(Pipkin::ElementPosition position) {
  Pipkin::KillActive(shakeTweenCase_);  // It would end by returning to the old cell.
  elementPosition_ = position;
  // Cell x 3, y 2 in layer 0 gives 1 - 100 = -99, and in layer 1 it gives -199, so lower layers
  // indices draw in front. Layers stay apart only while x - y spans fewer than 100 values.
  SetSortingOrder(position.x - position.y - kOrdersInALayer * (position.layerId + 1));
}

void TileBehavior::SetSortingOrder(int order) {
  // Order -99 gives the plate -299, the icon -298 and the effect -297; order -98 starts at -296,
  // so neighbouring tiles never mix their parts.
  backgroundSpriteRenderer->sortingOrder = kOrdersInATile * order - 2;
  iconSpriteRenderer->sortingOrder = kOrdersInATile * order - 1;
  if (effect_) effect_->OnSortingOrderChanged(kOrdersInATile * order);
}

void TileBehavior::SetScale(engine::Vec2 size) {
  // The picture stays square and fits the shorter side, while the collider fills the whole cell.
  visuals->SetLocalScale(engine::Vec3(std::min(size.x, size.y)));
  boxCollider->size = {size, 0};
}

void TileBehavior::SetState(bool state, bool withAnimation) {
  if (isBlocked_) return;
  // The effect hears of a change before isClickable_ is updated, so it has to use the argument and
  // not ask the tile.
  if (state != isClickable_ && effect_) effect_->OnStateChanged(state);
  isClickable_ = state;
  SetColor(state ? Color::White() : kCoveredColor, withAnimation);
}

void TileBehavior::SetColor(Color color, bool withAnimation) {
  Tint(backgroundSpriteRenderer, backgroundColorTweenCase_, color, withAnimation);
  Tint(iconSpriteRenderer, iconColorTweenCase_, color, withAnimation);
}

bool TileBehavior::IsFree() const {
  return !isBlocked_ && isClickable_ && (!effect_ || effect_->IsClickAllowed());
}

bool TileBehavior::TakesTap() const {
  return !isSubmitted_ && IsFree() && RaycastController::Now() != RaycastController::State::Held;
}

bool TileBehavior::IsShuffleAllowed() const { return !effect_ || effect_->IsShuffleAllowed(); }

bool TileBehavior::IsSameType(Ref<ISlotable> other) const {
  const auto tile = other.As<TileBehavior>();
  return tile && tile->tileData_ == tileData_;
}

void TileBehavior::OnObjectClicked() {
  if (isSubmitted_) return;
  if (!TakesTap()) return RefuseTap();
  // When the effect answers false, this tile is not submitted here; a linked pair, for one, has
  // then sent the tile that completes a triple. The tap still counts, with its sound and haptics.
  if (!effect_ || effect_->BeforeTileSubmitted()) ILevelController::Current()->SubmitElement(this);
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::TileClick);
  if (SettingsController::Instance->HapticsEnabled()) Vibrator::PlayPreset(HapticPreset::LightImpact);
}

void TileBehavior::MarkAsSubmitted() {
  // The flag is set before the level is told, so code run from there already sees this tile as
  // submitted.
  isSubmitted_ = true;
  boxCollider->SetEnabled(false);  // In flight it must not catch a quick tap on the tiles beneath it.
  ILevelController::Current()->OnTileSubmitted(this);
}

void TileBehavior::ResetSubmitState() {
  isSubmitted_ = false;
  boxCollider->SetEnabled(true);
}

void TileBehavior::ApplyEffect(Ref<TileEffect> effect) {
  // The old effect has to restore the sprites before the new one stores them, or the new one would
  // keep the old one's look as the tile's own.
  DisableEffect();
  effect_ = effect;
  effect->OnCreated(this);
}

void TileBehavior::DisableEffect() {
  // The field is emptied before OnDisabled runs. Linked tiles disable each other, and the call
  // that comes back here finds null and stops instead of going round for ever.
  const auto old = std::exchange(effect_, nullptr);
  if (!old) return;
  old->OnDisabled(this);
  engine::Destroy(old->GetObject());
}

void TileBehavior::Clear() {
  StopTweens();
  GetObject().SetActive(false);
  GetTransform().SetParent(Pipkin::PoolManager::DefaultContainer(), engine::Keep::LocalPose);
  if (const auto old = std::exchange(effect_, nullptr)) {
    // The tile is leaving play, so the effect gets Clear and not OnDisabled.
    old->Clear();
    engine::Destroy(old->GetObject());
  }
  ResetSubmitState();
}
