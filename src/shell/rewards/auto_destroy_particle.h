#pragma once

#include "engine/render/particles/particle_system.h"

/// Makes the particle system beside it a one-shot effect, which plays when it appears and then destroys
/// itself.
class AutoDestroyParticle : public engine::Component {
 private:
  void OnCreate() override {
    ps_ = GetComponent<engine::ParticleSystem>();
    ps_->stopAction = engine::ParticleStopAction::Destroy;
  }
  void OnEnable() override { ps_->Play(); }

  engine::Ref<engine::ParticleSystem> ps_;
};
