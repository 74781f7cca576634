/*
 * Hands drawing to the particle system on the same object, and draws nothing without one.
 */
#include "engine/ui/graphics/particle_graphic.h"

#include "engine/render/particles/particle_system.h"

namespace engine {

void ParticleGraphic::Draw(DrawList& list, Color tint) {
  if (const auto system = GetComponent<ParticleSystem>()) system->DrawParticles(list, color * tint);
}

}  // namespace engine
