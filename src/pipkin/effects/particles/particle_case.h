#pragma once

#include <functional>
#include <memory>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "pipkin/core/simple_callback.h"

namespace Pipkin {

class ParticleCase;
using ParticleCasePtr = std::shared_ptr<ParticleCase>;

/// Lets an effect's object hear when it is played and when it has run out.
class ParticleBehaviour : public engine::Component {
 public:
  virtual void OnParticleActivated() = 0;
  virtual void OnParticleDisabled() = 0;
};

/// One playing effect. Once its system is gone, the setters do nothing.
class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
 public:
  /// Plays the system, or stops it when it is to start later.
  ParticleCase(engine::Ref<engine::ParticleSystem> particleSystem, bool isDelayed, bool resetParent);

  engine::Event<> Disabled;

  engine::Ref<engine::ParticleSystem> ParticleSystem() const { return particleSystem_; }
  engine::Ref<ParticleBehaviour> SpecialBehavior() const { return specialBehavior_; }
  /// Whether the effect leaves its parent when it ends.
  bool ResetParent() const { return resetParent_; }
  bool IsForceStopped() const { return isForceStopped_; }

  /// Replaces the listeners of `Disabled`.
  ParticleCasePtr SetOnDisabled(SimpleCallback callback);
  /// In the world; the scale and the rotation are local.
  ParticleCasePtr SetPosition(engine::Vec3 position);
  ParticleCasePtr SetScale(engine::Vec3 scale);
  ParticleCasePtr SetRotation(engine::Quat rotation);
  ParticleCasePtr SetTarget(engine::Ref<engine::Transform> parent, engine::Vec3 localPosition);
  /// Stops the emission then. Only the template's `stopAction` returns such an effect to its pool.
  ParticleCasePtr SetDuration(float seconds);

  /// To the system, then to those below it.
  void ApplyToParticles(const std::function<void(engine::ParticleSystem&)>& action) const;

  void ForceDisable(engine::ParticleStopBehavior stopBehavior = engine::ParticleStopBehavior::StopEmitting);
  bool IsForceDisabledRequired() const;
  /// The effect has run out: its object goes back to the pool.
  void OnDisable();

 private:
  static constexpr double kNoLimit = -1;

  void Stop(engine::ParticleStopBehavior stopBehavior) const;

  double disableTime_ = kNoLimit;
  engine::Ref<engine::ParticleSystem> particleSystem_;
  engine::Ref<ParticleBehaviour> specialBehavior_;
  bool resetParent_;
  bool isForceStopped_ = false;
};

}  // namespace Pipkin
