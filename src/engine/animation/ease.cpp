/*
 * Computes eases from ten "In" functions, and derives each "Out" and "InOut" form by mirroring.
 * Eased finds the function and the form from the position of the enum member, so the table and the
 * enum must keep the same order.
 */
#include "engine/animation/ease.h"

#include <iterator>

#include "engine/core/math.h"

namespace engine {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
// The power alone would start at about 0.001, so 0 is set apart.
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
// The max keeps the root real when t lies outside -1 to 1.
float Circ(float t) { return 1 - std::sqrt(std::max(0.0F, 1 - t * t)); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3F;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158F;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// A fall and three rebounds, each a quarter as high as the one before.
float Dropped(float t) {
  // Time is stretched so that the landings fall at 1, 2, 2.5 and 2.75.
  const float time = t * 2.75F;
  if (time < 1) return Quad(time);
  if (time < 2) return Quad(time - 1.5F) + 0.75F;
  if (time < 2.5F) return Quad(time - 2.25F) + 0.9375F;
  return Quad(time - 2.625F) + 0.984375F;
}

// Dropped ends with the bounces and so is the "Out" form; the table needs "In".
float Bounce(float t) { return Mirrored(Dropped, t); }

/// In the order of `Ease`, which has three members for each.
constexpr EaseFunction kFamilies[] = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Step) return t < 1 ? 0 : 1;
  // OutQuad gives 4: family 1, form 1. Linear wraps round to a huge number and returns t below.
  const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
  if (index / 3 >= std::size(kFamilies)) return t;
  const EaseFunction in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  return index % 3 == 1 ? Mirrored(in, t) : BothEnds(in, t);
}

}  // namespace engine
