/*
 * Samples a track at a moment, either as a number related to the rest value or as the latest
 * switch.
 */
#include "engine/animation/clips/track.h"

#include <algorithm>

namespace engine {

float Track::NumberAt(float time, float rest) const {
  const float value = curve.Evaluate(time);
  if (mode == Mode::Add) return rest + value;
  return mode == Mode::Multiply ? rest * value : value;
}

const void* Track::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(switches, time, {}, &Switch::time);
  // Before the first switch its value already holds. The list must not be empty.
  return (next == switches.begin() ? next : next - 1)->value.get();
}

}  // namespace engine
