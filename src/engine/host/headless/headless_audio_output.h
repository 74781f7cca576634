#pragma once

#include <vector>

#include "engine/host/audio_output.h"

namespace engine {

/// Mixes nothing until someone listens, so sound costs a headless run no time.
class HeadlessAudioOutput : public AudioOutput {
 public:
  void Open(Filler filler) override { filler_ = std::move(filler); }
  void Close() override { filler_ = nullptr; }

  /// The samples that a device would play next.
  std::vector<float> Listen(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * kSampleRate) * kChannels);
    if (filler_) filler_(samples);
    return samples;
  }

 private:
  Filler filler_;
};

}  // namespace engine
