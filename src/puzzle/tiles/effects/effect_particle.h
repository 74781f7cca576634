#pragma once

#include "pipkin/effects/particles/particles_controller.h"

/// Shows a registered particle at a place in the world; nothing when its registration was refused.
inline void PlayEffectParticle(int handle, engine::Vec3 position) {
  if (handle == -1) return;
  if (const auto particle = Pipkin::ParticlesController::PlayParticle(handle))
    particle->SetPosition(position);
}
