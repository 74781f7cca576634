#pragma once

#include <memory>
#include <span>

#include "engine/audio/wave_stream.h"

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
  /// Reads ahead what a streamed waveform needs; the game's thread calls it.
  void Fill() {
    if (stream_) stream_->Fill();
  }

 private:
  bool StartsSilent() const;
  /// Gives false while a streamed frame has not been read.
  bool FramesAround(std::int16_t* here, std::int16_t* next) const;
  void AddFrame(float* frame) const;
  void Advance(double frames);

  std::shared_ptr<const Waveform> waveform_;
  std::unique_ptr<WaveStream> stream_;
  VoiceSettings settings_;
  double position_ = 0;  ///< In frames.
  /// Frames played since the start, counted from the one before it, as the stream counts them.
  double played_ = 0;
  float left_ = 0, right_ = 0;
  bool heard_ = false;
  bool stopping_ = false;
  bool finished_ = false;
};

}  // namespace engine
