/*
 * Describes tracks and mixers, and turns decibels into a linear gain: -20 gives 0.1, -80 or less
 * exactly 0.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

void AudioTrack::Describe(Type<AudioTrack>& type) { type.Field("decibels", &AudioTrack::decibels); }

float AudioTrack::Gain() const { return decibels > kSilent ? std::pow(10.0F, decibels / 20) : 0; }

void AudioMixer::Describe(Type<AudioMixer>& type) { type.Field("tracks", &AudioMixer::tracks); }

}  // namespace engine
