/*
 * Registers the content fields of a clip, settles its length after loading and turns playing time
 * into a moment of the clip.
 */
#include "engine/animation/clips/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks)
      .Field("events", &AnimationClip::events);
}

float AnimationClip::MomentAfter(double seconds) const {
  // With a length of 2, 5 seconds show moment 1 in a loop and moment 2 otherwise.
  return static_cast<float>(loop ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}

void AnimationClip::OnLoaded() {
  // Stable, so events of the same time keep their written order; the last one is then the latest.
  std::ranges::stable_sort(events, {}, &AnimationEvent::time);
  if (length > 0) return;
  length = events.empty() ? 0 : events.back().time;
  for (const Track& track : tracks) length = std::max(length, track.Duration());
  // A length above 0 keeps fmod from yielding NaN.
  if (length <= 0) length = 1;
}

}  // namespace engine
