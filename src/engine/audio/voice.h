#pragma once

#include <memory>
#include <span>

#include "engine/audio/waveform.h"

namespace engine {

struct VoiceSettings {
  float left = 1, right = 1;  ///< Gains.
  float pitch = 1;
  bool loop = false;
};

/// One waveform as the device hears it. Its gains only ever glide, so nothing done to it clicks.
class Voice {
 public:
  Voice(std::shared_ptr<const Waveform> waveform, double startSeconds, VoiceSettings settings);

  void Change(VoiceSettings settings) { settings_ = settings; }
  void Stop();
  /// Plays to the end of the waveform without further changes.
  void LetFinish();
  bool IsFinished() const { return finished_; }

  /// Adds the next frames to `output`. While `held`, it fades out and keeps its place.
  void AddTo(std::span<float> output, bool held);

 private:
  void AddFrame(float* frame) const;
  void Advance(double frames);

  std::shared_ptr<const Waveform> waveform_;
  VoiceSettings settings_;
  double position_ = 0;  ///< In frames.
  float left_ = 0, right_ = 0;
  bool heard_ = false;
  bool stopping_ = false;
  bool finished_ = false;
};

}  // namespace engine
