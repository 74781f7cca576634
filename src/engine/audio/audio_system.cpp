#include "engine/audio/audio_system.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// Leaves ordinary levels alone, and rounds off the peaks of many sounds at once short of clipping.
float Limit(float sample) {
  constexpr float kKnee = 0.75F;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput& output) : output_(output) {
  output_.Open([this](std::span<float> samples) { Fill(samples); });
}

AudioSystem::~AudioSystem() { output_.Close(); }

void AudioSystem::SetMasterVolume(float volume) { masterVolume_ = Clamp01(volume); }

AudioSystem::VoiceId AudioSystem::Start(Voice voice) {
  const std::lock_guard lock(mutex_);
  voices_.emplace(++lastId_, std::move(voice));
  return lastId_;
}

void AudioSystem::Settle() {
  std::vector<Voice*> voices;
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const auto& entry) { return entry.second.IsFinished(); });
    for (auto& [id, voice] : voices_) voices.push_back(&voice);
  }
  // Only this thread removes voices, and reading ahead never waits for the device.
  for (Voice* voice : voices) voice->Fill();
}

void AudioSystem::OnPause(bool paused) {
  const std::lock_guard lock(mutex_);
  paused_ = paused;
}

void AudioSystem::Fill(std::span<float> samples) {
  std::ranges::fill(samples, 0.0F);
  const std::lock_guard lock(mutex_);
  for (auto& [id, voice] : voices_) voice.AddTo(samples, paused_);
  std::ranges::transform(samples, samples.begin(), &Limit);
}

}  // namespace engine
