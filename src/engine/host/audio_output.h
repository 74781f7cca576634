#pragma once

#include <functional>
#include <span>

namespace engine {

/// The loudspeakers. They take interleaved stereo samples in -1..1 at `kSampleRate`.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  /// Overwrites the whole buffer with the next samples. It is called on the device's own thread.
  using Filler = std::function<void(std::span<float>)>;

  virtual ~AudioOutput() = default;

  /// Starts asking `filler` for samples. Without a device it is never asked, and the game runs silent.
  virtual void Open(Filler filler) = 0;

  /// Once this returns, the filler is not running and will not run again.
  virtual void Close() = 0;
};

}  // namespace engine
