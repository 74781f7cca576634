#pragma once

#include <atomic>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/waveform.h"

namespace engine {

/// What one voice hears of a streamed waveform: its frames from a starting one on, round and round, read
/// ahead from the file into a ring. The game's thread fills the ring and the device's thread drains it, and
/// neither waits for the other.
class WaveStream {
 public:
  /// About five seconds (a megabyte), so that a frame held up by loading a scene, or a device that takes a
  /// long buffer at once, never runs out of samples.
  static constexpr std::size_t kRingFrames = 1 << 18;

  /// Fills the ring at once.
  WaveStream(std::shared_ptr<const Waveform> waveform, std::size_t firstFrame);

  /// Game's thread: reads as much as the ring has room for. A file that cannot be read gives silence.
  void Fill();

  /// Device's thread. Writes the two samples of the `count`th frame after the first, or gives false while
  /// that frame has not been read yet.
  bool Read(std::uint64_t count, std::int16_t* frame) const;
  /// Device's thread: the frames before the `count`th are no longer needed.
  void Release(std::uint64_t count);

 private:
  void ReadFromFile(std::uint64_t count, std::size_t frames);

  std::shared_ptr<const Waveform> waveform_;
  std::size_t firstFrame_;
  std::ifstream file_;
  std::vector<std::int16_t> ring_;
  /// Frames counted from the first: those in the ring lie from `released_` up to `written_`.
  std::atomic<std::uint64_t> written_ = 0;
  std::atomic<std::uint64_t> released_ = 0;
};

}  // namespace engine
