#include "puzzle/tiles/effects/linked_tile_effect.h"

#include "engine/core/random.h"
#include "engine/core/rounding.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/effects/effect_particle.h"
#include "puzzle/tiles/tile_behavior.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

using engine::Vec3;

void LinkedTileEffect::Describe(engine::Type<LinkedTileEffect>& type) {
  type.Base<TileEffect>()
      .Field("linkSpriteRenderer", &LinkedTileEffect::linkSpriteRenderer)
      .Field("pickUpParticle", &LinkedTileEffect::pickUpParticle);
}

void LinkedTileEffect::Init() {
  particleHandle_ = Pipkin::ParticlesController::RegisterParticle(pickUpParticle);
}

void LinkedTileEffect::OnCreated(Tile tile) {
  if (tile == secondLinkedTile_) return;
  const TileList neighbours = ILevelController::Current()->GetNeighbourTiles(*linkedTile_);
  if (neighbours.empty()) return DisableEffect();
  secondLinkedTile_ = neighbours[engine::Random::Range(0, static_cast<int>(neighbours.size()))];
  secondLinkedTile_->ApplyEffect(this);
  ShowLink();
}

void LinkedTileEffect::ShowLink() {
  const Vec3 from = linkedTile_->iconSpriteRenderer->GetTransform().Position();
  const Vec3 to = secondLinkedTile_->iconSpriteRenderer->GetTransform().Position();
  const int quarterTurns = engine::RoundToInt(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)) / 90);
  engine::Transform& link = linkSpriteRenderer->GetTransform();
  link.SetEulerAngles({0, 0, -90 * quarterTurns});
  link.SetPosition((from + to) / 2.0F);
  link.SetLocalScale(Vec3(0));
  Pipkin::DOScale(link, 1.0F, 0.3F)->SetEasing(Pipkin::Ease::Type::BackOut);
  DrawOverBoth();
}

void LinkedTileEffect::OnSortingOrderChanged(int) {
  if (linkedTile_ && secondLinkedTile_) DrawOverBoth();
}

// While one of the pair is covered, the other does not look as if a tap could take it. Each refresh of the
// board tints an uncovered tile anew, so this is kept up here.
void LinkedTileEffect::OnLateFrame() {
  if (!secondLinkedTile_ || linkedTile_->Effect() != this || IsClickAllowed()) return;
  for (const Tile tile : {linkedTile_, secondLinkedTile_}) {
    if (tile->IsClickable() && !tile->IsSubmitted()) tile->SetColor(TileBehavior::kCoveredColor, false);
  }
}

// In the pair's layer, just over the icon of the one of them that draws later: every tile that covers either,
// being of a layer above, draws over the tie, which so never seems to join tiles that are not its own. The
// order depends on the two cells alone, so it holds from frame to frame.
void LinkedTileEffect::DrawOverBoth() {
  linkSpriteRenderer->sortingOrder = std::max(linkedTile_->iconSpriteRenderer->sortingOrder,
                                              secondLinkedTile_->iconSpriteRenderer->sortingOrder) +
                                     1;
}

void LinkedTileEffect::OnDisabled(Tile tile) {
  const Tile other = tile == linkedTile_ ? secondLinkedTile_ : linkedTile_;
  if (other) other->DisableEffect();
}

bool LinkedTileEffect::IsClickAllowed() const {
  return linkedTile_->IsClickable() && secondLinkedTile_->IsClickable();
}

bool LinkedTileEffect::BeforeTileSubmitted() {
  const auto level = ILevelController::Current();
  for (const Tile tile : {linkedTile_, secondLinkedTile_}) {
    if (level->Dock()->CountTiles(tile) != 2) continue;
    level->SubmitElement(tile);
    return false;
  }
  return true;
}

void LinkedTileEffect::OnTileSubmitted() {
  for (const Tile tile : {linkedTile_, secondLinkedTile_}) {
    if (!tile->IsSubmitted()) PullAlong(tile);
  }
  DisableEffect();
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::RubberSound);
}

void LinkedTileEffect::PullAlong(Tile tile) {
  PlayEffectParticle(particleHandle_, tile->GetTransform().Position());
  const auto submit = [tile] {
    const auto level = ILevelController::Current();
    if (level->IsGameActive()) level->SubmitElement(tile);
  };
  Pipkin::Tween::NextFrame({tile, submit});
}
