#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// One volume control for all the sources that play through it. It goes by its asset's name.
class AudioTrack final : public Asset {
 public:
  /// At this level and below, a track is exactly silent.
  static constexpr float kSilent = -80;

  static void Describe(Type<AudioTrack>& type);

  float decibels = 0;

  float Gain() const;
};

class AudioMixer final : public Asset {
 public:
  static void Describe(Type<AudioMixer>& type);

  std::vector<Ref<AudioTrack>> tracks;
};

}  // namespace engine
