/*
 * Turns vibrations in seconds and intensities into lists of milliseconds and amplitudes for the
 * device's vibrator. Patterns are converted once, when registered, and looked up by the hash of
 * their id when played. `Init` has to come first, since it empties the registered patterns and
 * finds the API level without which nothing plays.
 */
#include "pipkin/template/haptics/android_haptic_wrapper.h"

#include <stdexcept>

#include "pipkin/core/name_hash.h"

namespace Pipkin {
namespace {

constexpr int kFirstApiWithAmplitudes = 26;

// Maps 0 to 1 and 1 to the strongest. The lowest result is 1 because 0 stands for a pause, so an
// event of no intensity still vibrates faintly.
int AmplitudeOf(float intensity) { return int(engine::Clamp01(intensity) * (Vibrator::kStrongest - 1) + 1); }

void Append(Vibration& vibration, float seconds, int amplitude) {
  vibration.milliseconds.push_back(std::int64_t(seconds * 1000));
  vibration.amplitudes.push_back(amplitude);
}

// A gap before an event becomes an entry of amplitude 0. Events at 0 for 0.25 s and at 0.75 for
// 0.5 s give lengths 250, 500, 500, the middle one silent.
Vibration Convert(const HapticPattern& pattern) {
  Vibration vibration;
  float end = 0;
  for (const HapticEvent& event : pattern.Pattern) {
    if (event.StartTime > end) Append(vibration, event.StartTime - end, 0);
    Append(vibration, event.Duration, AmplitudeOf(event.Intensity));
    end = event.StartTime + event.Duration;
  }
  return vibration;
}

/// An old device is given only the lengths, and takes them as off and on by turns.
Vibration WithoutAmplitudes(Vibration vibration) {
  for (int index = 0; int& amplitude : vibration.amplitudes) amplitude = index++ % 2 * Vibrator::kStrongest;
  return vibration;
}

}  // namespace

void AndroidHapticWrapper::Init() {
  registeredPatterns_.clear();
  sdkVersion_.reset();
  Try(
      [&] {
        if (!Vibrator::IsPresent()) throw std::runtime_error("The device has no vibrator");
        sdkVersion_ = Vibrator::ApiLevel();
      },
      "Failed to Initialize haptic module!");
}

// An empty version compares as less than any number, so this is also false before `Init`.
bool AndroidHapticWrapper::HasAmplitudes() const { return sdkVersion_ >= kFirstApiWithAmplitudes; }

void AndroidHapticWrapper::Play(float duration, float intensity) {
  if (!sdkVersion_) return;
  Vibration shot;
  Append(shot, duration, HasAmplitudes() ? AmplitudeOf(intensity) : Vibrator::kStrongest);
  Try([&] { Vibrator::Vibrate(shot); }, "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(const std::string& patternID) {
  const auto found = registeredPatterns_.find(NameHash(patternID));
  if (!sdkVersion_ || found == registeredPatterns_.end()) return;
  Try([&] { Vibrator::Vibrate(HasAmplitudes() ? found->second : WithoutAmplitudes(found->second)); },
      fmt::format("Failed to play pattern with ID: {0}!", patternID));
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
  registeredPatterns_.try_emplace(NameHash(pattern.ID), Convert(pattern));
}

}  // namespace Pipkin
