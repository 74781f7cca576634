/*
 * Builds cases that either blend a number on an audio source or animator, or wait for something to
 * stop. A blend goes through PropertyCase, which reads the start value when the case is made and
 * writes through the property at each step. Wait has nothing to blend and completes itself from
 * Invoke.
 */
#include "pipkin/tween/shapes/playback_tween_cases.h"

#include "engine/animation/machines/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles/particle_system.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::Animator;
using engine::AudioSource;
using engine::ParticleSystem;
using engine::Ref;

namespace {

struct LayerWeight {
  using Target = Animator;
  using Value = float;

  // PropertyCase keeps its own copy of this struct, so the index lasts as long as the case does.
  int layer = 0;

  float Get(Animator& animator) const { return animator.LayerWeight(layer); }
  void Set(Animator& animator, float weight) const { animator.SetLayerWeight(layer, weight); }
};

using Volume = PropertyCase<Accessors<AudioSource, &AudioSource::Volume, &AudioSource::SetVolume>>;
using AnimatorWeight = PropertyCase<LayerWeight>;

/// Completes once its target no longer answers yes.
template <class T, auto IsRunning>
class Wait final : public TweenCaseFunction<T, bool> {
 public:
  explicit Wait(Ref<T> target) : TweenCaseFunction<T, bool>(target, false) {}

  // Progress is ignored and the target is asked at each step, so one that is already idle
  // completes the case on the first Invoke.
  void Invoke(float) override {
    if (!(*this->tweenObject.*IsRunning)()) this->Complete();
  }
  // There is no final value to write, so completing leaves the target as it is.
  void DefaultComplete() override {}
};

}  // namespace

inline namespace AudioTweenCases {

TweenCasePtr DOVolume(Ref<AudioSource> source, float volume, const Timing& timing) {
  return StartCase<Volume>(timing, source, volume);
}

}  // namespace AudioTweenCases

inline namespace AnimatorTweenCases {

TweenCasePtr DOLayerWeight(Ref<Animator> animator, int layer, float weight, const Timing& timing) {
  return StartCase<AnimatorWeight>(timing, animator, weight, LayerWeight{layer});
}

TweenCasePtr DOLayerWeight(Ref<Animator> animator, const std::string& layer, float weight,
                           const Timing& timing) {
  // The name is looked up once, before the case exists; the steps use only the index.
  return StartCase<AnimatorWeight>(timing, animator, weight, LayerWeight{animator->LayerIndex(layer)});
}

TweenCasePtr WaitForEnd(Ref<Animator> animator, const Timing& timing) {
  return StartCase<Wait<Animator, &Animator::IsPlaying>>(timing, animator);
}

}  // namespace AnimatorTweenCases

inline namespace ParticleTweenCases {

TweenCasePtr WaitForEnd(Ref<ParticleSystem> particles, const Timing& timing) {
  return StartCase<Wait<ParticleSystem, &ParticleSystem::IsAlive>>(timing, particles);
}

}  // namespace ParticleTweenCases
}  // namespace Pipkin
