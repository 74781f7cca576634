#pragma once

#include <cstdint>

#include "engine/audio/voice.h"

namespace engine {

/// One playing sound as the game sees it: its time moves with the frames, not with the device, so a run is
/// the same with and without one. Destroying it fades the sound out.
class Playback {
 public:
  Playback(std::shared_ptr<const Waveform> waveform, double startSeconds, VoiceSettings settings);
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback();

  double Seconds() const { return seconds_; }
  bool HasEnded() const { return ended_; }

  void Change(VoiceSettings settings);
  /// Call once a frame.
  void Advance();

 private:
  VoiceSettings settings_;
  double length_;
  double seconds_;
  int startFrame_;
  std::uint64_t voice_;
  bool ended_ = false;
};

}  // namespace engine
