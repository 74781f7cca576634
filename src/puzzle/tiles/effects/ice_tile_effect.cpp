/*
 * Draws ice over a tile and moves to the next sprite on each hit, until the stages run out and the
 * effect takes itself off. Its order and tint follow those of the tile.
 */
#include "puzzle/tiles/effects/ice_tile_effect.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/effects/effect_particle.h"
#include "puzzle/tiles/tile_behavior.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

void IceTileEffect::Describe(engine::Type<IceTileEffect>& type) {
  type.Base<TileEffect>()
      .Field("iceSpriteRenderer", &IceTileEffect::iceSpriteRenderer)
      .Field("stageSprites", &IceTileEffect::stageSprites)
      .Field("hitParticle", &IceTileEffect::hitParticle);
}

void IceTileEffect::Init() { particleHandle_ = Pipkin::ParticlesController::RegisterParticle(hitParticle); }

void IceTileEffect::OnCreated(Tile tile) {
  stage_ = 0;
  iceSpriteRenderer->sprite = stageSprites.at(stage_);
  OnSortingOrderChanged(tile->iconSpriteRenderer->sortingOrder + 1);
  // The tile reports only changes of state, so the first tint has to be set here.
  OnStateChanged(tile->IsClickable());
}

// The last hit starts a shake just before the effect ends, and this stops it and returns the tile
// to its cell.
void IceTileEffect::OnDisabled(Tile tile) { tile->StopShake(); }

void IceTileEffect::OnStateChanged(bool state) {
  iceSpriteRenderer->color = state ? engine::Color::White() : TileBehavior::kCoveredColor;
}

void IceTileEffect::OnSortingOrderChanged(int order) { iceSpriteRenderer->sortingOrder = order; }

void IceTileEffect::OnAnyTileSubmitted() {
  const bool isUncovered = linkedTile_->IsClickable();
  if (!isUncovered && ILevelController::Current()->IsLevelCompletable()) return;
  PlayEffectParticle(particleHandle_, GetTransform().Position());
  linkedTile_->Shake();
  // With three sprites, two hits show sprites 1 and 2, and the third makes stage_ 3 and ends the
  // effect. A covered tile gets this far only when the level cannot be completed; its ice goes at
  // once, without the sound.
  if (isUncovered && ++stage_ < stageSprites.size()) {
    iceSpriteRenderer->sprite = stageSprites[stage_];
  } else {
    DisableEffect();
  }
  if (isUncovered) PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::IceCrack);
}
