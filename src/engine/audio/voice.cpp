#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = AudioOutput::kChannels;
/// A gain crosses its whole range in 15 ms.
constexpr float kGainStep = 1 / (0.015F * AudioOutput::kSampleRate);
constexpr float kFullScale = 32768;

float Glide(float gain, float target) {
  return target > gain ? std::min(gain + kGainStep, target) : std::max(gain - kGainStep, target);
}

}  // namespace

Voice::Voice(std::shared_ptr<const Waveform> waveform, double startSeconds, VoiceSettings settings)
    : waveform_(std::move(waveform)), settings_(settings) {
  Advance(startSeconds * AudioOutput::kSampleRate);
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
  if (!heard_ && position_ == 0 && waveform_->Samples()[0] == 0 && waveform_->Samples()[1] == 0) {
    left_ = left;
    right_ = right;
  }
  heard_ = true;
  for (size_t i = 0; i < output.size() && !finished_; i += kChannels) {
    left_ = Glide(left_, left);
    right_ = Glide(right_, right);
    if (muted && left_ == 0 && right_ == 0) {
      finished_ = stopping_;
      return;
    }
    AddFrame(&output[i]);
    Advance(settings_.pitch);
  }
}

void Voice::AddFrame(float* frame) const {
  const auto samples = waveform_->Samples();
  const auto index = static_cast<size_t>(position_);
  const auto blend = static_cast<float>(position_ - static_cast<double>(index));
  const size_t here = index * kChannels;
  const size_t next = index + 1 < waveform_->Frames() ? here + kChannels : 0;
  frame[0] += (samples[here] * (1 - blend) + samples[next] * blend) * left_ / kFullScale;
  frame[1] += (samples[here + 1] * (1 - blend) + samples[next + 1] * blend) * right_ / kFullScale;
}

void Voice::Advance(double frames) {
  const auto length = static_cast<double>(waveform_->Frames());
  position_ += frames;
  if (position_ < length) return;
  position_ = std::fmod(position_, length);
  finished_ = !settings_.loop;
}

}  // namespace engine
