/*
 * Mixes one waveform into the device's buffer: for each frame `AddTo` glides both gains, blends
 * the two samples around a fractional position, and advances by the pitch. `position_` wraps
 * within the waveform, while `played_` keeps growing to index the stream. Once the device has
 * heard a voice, `Stop` and `LetFinish` leave it to `AddTo` to end it.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = AudioOutput::kChannels;
/// A gain crosses its whole range in 15 ms.
constexpr float kGainStep = 1 / (0.015F * AudioOutput::kSampleRate);
constexpr float kFullScale = 32768;

// Lands exactly on the target, so that `AddTo` can test for a gain of 0.
float Glide(float gain, float target) {
  return target > gain ? std::min(gain + kGainStep, target) : std::max(gain - kGainStep, target);
}

}  // namespace

Voice::Voice(std::shared_ptr<const Waveform> waveform, double startSeconds, VoiceSettings settings)
    : waveform_(std::move(waveform)), settings_(settings) {
  const double start = startSeconds * AudioOutput::kSampleRate;
  if (waveform_->IsStreamed()) {
    const auto first = static_cast<std::size_t>(std::fmod(start, static_cast<double>(waveform_->Frames())));
    stream_ = std::make_unique<WaveStream>(waveform_, first);
  }
  Advance(start);
  // The stream already begins at the whole frame, so only the fraction counts: a start at frame
  // 100.25 leaves 0.25.
  played_ = position_ - std::floor(position_);
}

// A voice that no device has asked for has nothing to fade, and without a device would never end.
void Voice::Stop() {
  stopping_ = true;
  finished_ |= !heard_;
}

void Voice::LetFinish() {
  settings_.loop = false;
  finished_ |= !heard_;
}

void Voice::AddTo(std::span<float> output, bool held) {
  const bool muted = held || stopping_;
  const float left = muted ? 0 : settings_.left, right = muted ? 0 : settings_.right;
  // A sound that starts from silence needs no fade, which would blunt its attack.
  if (!heard_ && position_ == 0 && StartsSilent()) {
    left_ = left;
    right_ = right;
  }
  heard_ = true;
  for (size_t i = 0; i < output.size() && !finished_; i += kChannels) {
    left_ = Glide(left_, left);
    right_ = Glide(right_, right);
    // Faded out: a stopped voice ends here, and a held one returns before `Advance`, which keeps
    // its place.
    if (muted && left_ == 0 && right_ == 0) {
      finished_ = stopping_;
      return;
    }
    AddFrame(&output[i]);
    Advance(settings_.pitch);
  }
  if (stream_) stream_->Release(static_cast<std::uint64_t>(played_));
}

bool Voice::StartsSilent() const {
  std::int16_t first[kChannels], second[kChannels];
  return FramesAround(first, second) && first[0] == 0 && first[1] == 0;
}

bool Voice::FramesAround(std::int16_t* here, std::int16_t* next) const {
  if (stream_) {
    const auto count = static_cast<std::uint64_t>(played_);
    return stream_->Read(count, here) && stream_->Read(count + 1, next);
  }
  const auto samples = waveform_->Samples();
  const auto index = static_cast<size_t>(position_);
  // After the last frame comes the first, which joins up a loop.
  const size_t nextIndex = index + 1 < waveform_->Frames() ? index + 1 : 0;
  std::copy_n(&samples[index * kChannels], kChannels, here);
  std::copy_n(&samples[nextIndex * kChannels], kChannels, next);
  return true;
}

void Voice::AddFrame(float* frame) const {
  std::int16_t here[kChannels], next[kChannels];
  // A frame not read yet adds nothing, but `AddTo` still advances, so the voice keeps its time.
  if (!FramesAround(here, next)) return;
  // Position 10.25 takes 0.75 of frame 10 and 0.25 of frame 11.
  const auto blend = static_cast<float>(position_ - std::floor(position_));
  frame[0] += (here[0] * (1 - blend) + next[0] * blend) * left_ / kFullScale;
  frame[1] += (here[1] * (1 - blend) + next[1] * blend) * right_ / kFullScale;
}

void Voice::Advance(double frames) {
  const auto length = static_cast<double>(waveform_->Frames());
  position_ += frames;
  played_ += frames;
  if (position_ < length) return;
  // With 100 frames, 101.5 becomes 1.5, and the voice ends unless it loops.
  position_ = std::fmod(position_, length);
  finished_ = !settings_.loop;
}

}  // namespace engine
