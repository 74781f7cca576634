#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <vector>

#include "engine/host/audio_output.h"

namespace engine {

/// A sound in the output's rate and channels, read from a WAV file. It never changes, so threads may share
/// it. A short one is held whole. A long one stays in its file, and each voice that plays it reads it in
/// pieces through a `WaveStream`, so that music costs a second of samples rather than minutes.
class Waveform {
 public:
  /// Sounds at least this long are streamed.
  static constexpr double kStreamedFrom = 10;

  /// Throws `std::runtime_error` unless the file is a WAV file with 16-bit samples in that form.
  explicit Waveform(std::filesystem::path file, double streamedFrom = kStreamedFrom);

  bool IsStreamed() const { return samples_.empty(); }
  /// Left and right in turn; none if it is streamed.
  std::span<const std::int16_t> Samples() const { return samples_; }
  size_t Frames() const { return frames_; }
  double Seconds() const { return static_cast<double>(Frames()) / AudioOutput::kSampleRate; }

  /// Where the samples lie.
  const std::filesystem::path& File() const { return file_; }
  std::int64_t DataOffset() const { return dataOffset_; }

 private:
  std::filesystem::path file_;
  std::int64_t dataOffset_ = 0;
  size_t frames_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
