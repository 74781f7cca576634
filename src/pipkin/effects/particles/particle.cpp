/*
 * Ties a named effect to a pool of copies of its template. `Init` makes the pool, `Play` hands the
 * effect to the controller, and `Destroy` gives the pool up.
 */
#include "pipkin/effects/particles/particle.h"

#include "pipkin/effects/particles/particles_controller.h"
#include "pipkin/pools/pool.h"

namespace Pipkin {

void Particle::Describe(engine::Type<Particle>& type) {
  type.Field("particleName", &Particle::particleName_)
      .Field("particleTemplate", &Particle::particleTemplate_);
}

// Bad arguments are logged but the object is still made; `Init` checks them again and then makes
// no pool.
Particle::Particle(std::string particleName, engine::Ref<engine::SceneObject> particleTemplate)
    : particleName_(std::move(particleName)), particleTemplate_(particleTemplate) {
  CheckName();
  CheckTemplate();
}

void Particle::Init() {
  // With a pool already there, a repeated call changes nothing.
  if (!CheckName() || !CheckTemplate() || particlePool_) return;
  particlePool_ = Pool::Create(particleTemplate_, "Particle_" + particleName_);
  specialBehaviour_ = bool(particleTemplate_->GetComponent<ParticleBehaviour>());
  // A missing system is logged, yet the pool stays.
  if (particleTemplate_->GetComponent<engine::ParticleSystem>()) return;
  engine::LogError("[Particles]: Particle ({}) prefab doesn't contain a ParticleSystem component!",
                   particleName_);
}

void Particle::Destroy() {
  // Emptying the pointer lets `Init` make a new pool later.
  if (particlePool_) PoolManager::DestroyPool(std::exchange(particlePool_, nullptr));
}

// `shared_from_this` throws if no `shared_ptr` owns the particle.
ParticleCasePtr Particle::Play(float delay) {
  return ParticlesController::PlayParticle(shared_from_this(), delay);
}

bool Particle::CheckName() const {
  if (particleName_.empty()) engine::LogError("[Particles]: Particle name can't be empty!");
  return !particleName_.empty();
}

bool Particle::CheckTemplate() const {
  if (!particleTemplate_) engine::LogError("[Particles]: Prefab isn't linked for {} particle", particleName_);
  return bool(particleTemplate_);
}

}  // namespace Pipkin
