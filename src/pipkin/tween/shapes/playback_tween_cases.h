/*
 * Declares the playback cases, with the engine classes only forward-declared because the
 * signatures name them just inside Ref. The inline namespaces let callers reach the functions
 * straight from Pipkin, where the WaitForEnd overloads are told apart by the type of their Ref.
 */
#pragma once

#include <string>

#include "pipkin/tween/tween_case.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Pipkin {

inline namespace AudioTweenCases {

TweenCasePtr DOVolume(engine::Ref<engine::AudioSource> source, float volume, const Timing& timing);

}  // namespace AudioTweenCases

inline namespace AnimatorTweenCases {

TweenCasePtr DOLayerWeight(engine::Ref<engine::Animator> animator, int layer, float weight,
                           const Timing& timing);
TweenCasePtr DOLayerWeight(engine::Ref<engine::Animator> animator, const std::string& layer, float weight,
                           const Timing& timing);
// Completes at the first step where the animator reports that it is not playing.
TweenCasePtr WaitForEnd(engine::Ref<engine::Animator> animator, const Timing& timing = Timing::kEndless);

}  // namespace AnimatorTweenCases

inline namespace ParticleTweenCases {

TweenCasePtr WaitForEnd(engine::Ref<engine::ParticleSystem> particles,
                        const Timing& timing = Timing::kEndless);

}  // namespace ParticleTweenCases
}  // namespace Pipkin
