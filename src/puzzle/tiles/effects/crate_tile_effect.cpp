/*
 * Swaps a tile's background for a crate and hides its icon, then puts both back when the crate
 * breaks or the tile is cleared.
 */
#include "puzzle/tiles/effects/crate_tile_effect.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/effects/effect_particle.h"
#include "puzzle/tiles/tile_behavior.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/sound_keys.h"

void CrateTileEffect::Describe(engine::Type<CrateTileEffect>& type) {
  type.Base<TileEffect>()
      .Field("crateTileSprite", &CrateTileEffect::crateTileSprite)
      .Field("crateParticle", &CrateTileEffect::crateParticle);
}

void CrateTileEffect::Init() {
  particleHandle_ = Pipkin::ParticlesController::RegisterParticle(crateParticle);
}

void CrateTileEffect::OnCreated(Tile tile) {
  tile->iconSpriteRenderer->SetEnabled(false);
  // The tile outlives the effect, so its own sprite is kept for Clear to restore.
  storedSprite_ = std::exchange(tile->backgroundSpriteRenderer->sprite, crateTileSprite);
}

void CrateTileEffect::Clear() {
  linkedTile_->iconSpriteRenderer->SetEnabled(true);
  linkedTile_->backgroundSpriteRenderer->sprite = storedSprite_;
}

void CrateTileEffect::OnAnyTileSubmitted() {
  // A covered crate stays shut while the level can be completed. When it cannot, the next
  // submission breaks the crate even though it is covered.
  if (!linkedTile_->IsClickable() && ILevelController::Current()->IsLevelCompletable()) return;
  PlayEffectParticle(particleHandle_, GetTransform().Position());
  DisableEffect();
  PuddlewhiskAudioController::Instance->PlaySFX(SFXKeys::CrateCrack);
}
