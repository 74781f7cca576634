/*
 * Controls one playing particle system: its placement, how long it lasts and how it is shut down.
 * The setters return the case itself, so calls can be chained. Whoever runs the case asks
 * `IsForceDisabledRequired` whether its time is up, and `OnDisable` then stops the system,
 * deactivates it and tells the listeners.
 */
#include "pipkin/effects/particles/particle_case.h"

#include "engine/prelude.h"

namespace Pipkin {

ParticleCase::ParticleCase(engine::Ref<engine::ParticleSystem> particleSystem, bool isDelayed,
                           bool resetParent)
    : particleSystem_(particleSystem), resetParent_(resetParent) {
  if (!particleSystem) {
    engine::LogError(
        "ParticleCase constructor error: 'particleSystem' cannot be null. Please provide a valid "
        "ParticleSystem instance.");
    // The case is left empty. The setters and the shutdown check for that.
    return;
  }
  // A delayed system is held stopped here, and has to be played later from outside.
  isDelayed ? particleSystem->Stop() : particleSystem->Play();
  specialBehavior_ = particleSystem->GetComponent<ParticleBehaviour>();
  if (specialBehavior_) specialBehavior_->OnParticleActivated();
}

ParticleCasePtr ParticleCase::SetOnDisabled(SimpleCallback callback) {
  // Replaces earlier callbacks, including those added to `Disabled` directly.
  Disabled.Clear();
  Disabled.Add(std::move(callback));
  return shared_from_this();
}

ParticleCasePtr ParticleCase::SetPosition(engine::Vec3 position) {
  if (particleSystem_) particleSystem_->GetTransform().SetPosition(position);
  return shared_from_this();
}

ParticleCasePtr ParticleCase::SetScale(engine::Vec3 scale) {
  if (particleSystem_) particleSystem_->GetTransform().SetLocalScale(scale);
  return shared_from_this();
}

ParticleCasePtr ParticleCase::SetRotation(engine::Quat rotation) {
  if (particleSystem_) particleSystem_->GetTransform().SetLocalRotation(rotation);
  return shared_from_this();
}

ParticleCasePtr ParticleCase::SetTarget(engine::Ref<engine::Transform> parent, engine::Vec3 localPosition) {
  if (particleSystem_) {
    particleSystem_->GetTransform().SetParent(parent);
    particleSystem_->GetTransform().SetLocalPosition(localPosition);
  }
  return shared_from_this();
}

ParticleCasePtr ParticleCase::SetDuration(float seconds) {
  // Counts from this call, not from the start of play: 3 seconds set at time 10 run out once the
  // clock is past 13. A later call replaces the limit.
  disableTime_ = engine::Time::Now() + seconds;
  return shared_from_this();
}

// Applies the action to the system itself and then to those below it. The family is collected
// beforehand, as the action may change the hierarchy, and the system is skipped in the loop so
// that it isn't treated twice.
void ParticleCase::ApplyToParticles(const std::function<void(engine::ParticleSystem&)>& action) const {
  if (!particleSystem_) return;
  const auto family = particleSystem_->GetComponentsInChildren<engine::ParticleSystem>();
  action(*particleSystem_);
  for (const auto system : family) {
    if (system && system != particleSystem_) action(*system);
  }
}

void ParticleCase::ForceDisable(engine::ParticleStopBehavior stopBehavior) {
  // The flag makes `IsForceDisabledRequired` true from now on, whatever the time limit.
  isForceStopped_ = true;
  if (particleSystem_) Stop(stopBehavior);
  Disabled.Invoke();
}

bool ParticleCase::IsForceDisabledRequired() const {
  return isForceStopped_ || (disableTime_ != kNoLimit && engine::Time::Now() > disableTime_);
}

void ParticleCase::OnDisable() {
  if (particleSystem_) {
    Stop(engine::ParticleStopBehavior::StopEmitting);
    particleSystem_->GetObject().SetActive(false);
  }
  // Called even if the system has gone, since the behavior has its own handle.
  if (specialBehavior_) specialBehavior_->OnParticleDisabled();
  Disabled.Invoke();
}

// Both callers check `particleSystem_` first, and a new caller has to do the same.
void ParticleCase::Stop(engine::ParticleStopBehavior stopBehavior) const {
  // Undoes `SetTarget`, so that the system is not left under its target.
  if (resetParent_) particleSystem_->GetTransform().SetParent(nullptr);
  particleSystem_->Stop(stopBehavior);
}

}  // namespace Pipkin
