#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/per_world.h"
#include "pipkin/core/hashed_name.h"
#include "pipkin/effects/particles/particle.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

/// Plays effects by name, and hands each back to its pool once it has run out. The registry is shared, and
/// goes with any controller. What fails is logged, and gives -1 or null.
class ParticlesController final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticlesController>& type);

  std::vector<std::shared_ptr<Particle>> particles;

  /// Registers `particles` and starts watching.
  void Init();

  /// Gives the hash of the name.
  static int RegisterParticle(const std::shared_ptr<Particle>& particle);
  static int RegisterParticle(std::string name, engine::Ref<engine::SceneObject> particleTemplate);
  static bool HasParticle(HashedName name) { return world_->registerParticles.contains(name.hash); }

  static ParticleCasePtr PlayParticle(std::string_view name, float delay = 0);
  static ParticleCasePtr PlayParticle(int hash, float delay = 0);
  static ParticleCasePtr PlayParticle(const std::shared_ptr<Particle>& particle, float delay = 0);
  /// An effect of the caller's own, which keeps its parent.
  static ParticleCasePtr PlayParticle(engine::Ref<engine::ParticleSystem> particleSystem, float delay = 0);

 private:
  void OnDestroy() override;

  engine::Routine Watch();
  static void Check(ParticleCasePtr particleCase);
  static ParticleCasePtr Start(engine::Ref<engine::ParticleSystem> particleSystem, float delay,
                               bool resetParent);
  static void PlayLater(const ParticleCasePtr& particleCase, float delay);

  /// What it keeps of the world that runs.
  struct World {
    std::unordered_map<int, std::shared_ptr<Particle>> registerParticles;
    std::vector<ParticleCasePtr> activeParticles;
    std::vector<TweenCasePtr> delayedParticles;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<ParticlesController::World> ParticlesController::world_;

inline ParticleCasePtr PlayCase(engine::Ref<engine::ParticleSystem> particleSystem, float delay = 0) {
  return ParticlesController::PlayParticle(particleSystem, delay);
}

}  // namespace Pipkin
