#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/host/audio_output.h"

namespace engine {

/// A decoded sound, in the output's rate and channels. It never changes, so threads may share it.
class Waveform {
 public:
  /// Throws `std::runtime_error` unless the bytes are a WAV file with 16-bit samples in that form.
  explicit Waveform(std::string_view wav);

  /// Left and right in turn.
  std::span<const std::int16_t> Samples() const { return {samples_.get(), count_}; }
  size_t Frames() const { return count_ / AudioOutput::kChannels; }
  double Seconds() const { return static_cast<double>(Frames()) / AudioOutput::kSampleRate; }

 private:
  std::unique_ptr<std::int16_t, void (*)(void*)> samples_;
  size_t count_ = 0;
};

}  // namespace engine
