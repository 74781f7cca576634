#pragma once

#include <memory>
#include <string>

#include "pipkin/effects/particles/particle_case.h"

namespace Pipkin {

class Pool;

/// A named effect with its pool of copies. It lives in a `shared_ptr`.
class Particle : public std::enable_shared_from_this<Particle> {
 public:
  static void Describe(engine::Type<Particle>& type);

  Particle() = default;
  Particle(std::string particleName, engine::Ref<engine::SceneObject> particleTemplate);

  const std::string& ParticleName() const { return particleName_; }
  engine::Ref<engine::SceneObject> ParticleTemplate() const { return particleTemplate_; }
  /// Whether the template carries a `ParticleBehaviour`.
  bool SpecialBehaviour() const { return specialBehaviour_; }
  /// Null outside `Init` and `Destroy`.
  const std::shared_ptr<Pool>& ParticlePool() const { return particlePool_; }

  void Init();
  void Destroy();
  ParticleCasePtr Play(float delay = 0);

 private:
  bool CheckName() const;
  bool CheckTemplate() const;

  std::string particleName_;
  engine::Ref<engine::SceneObject> particleTemplate_;
  bool specialBehaviour_ = false;
  std::shared_ptr<Pool> particlePool_;
};

}  // namespace Pipkin
