#include "foundation/kvx/easing/easing_curves.h"

#include <array>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace KVX_Framework::EasingCurves {
namespace {

constexpr int kMemberCount = static_cast<int>(List::EaseInOutElastic) + 1;

float Springy(float t) {
  const float c = engine::Clamp01(t);
  const float swing = std::pow(1 - c, 2.2F) * std::sin(engine::kPi * c * (0.2F + 2.5F * c * c * c));
  return (1 + 1.2F * (1 - c)) * (c + swing);
}

/// Unlike the engine's, it does not quite reach 0.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

/// Overshoots further than the one-sided curves, to make up for having half the height.
float DeepBack(float t) { return t * t * (3.5949094F * t - 2.5949094F); }

/// The engine's ease for a member of the ten families, which come as "In", "Out" and "InOut" in both lists.
engine::Ease EngineEase(List ease) {
  using enum engine::Ease;
  constexpr std::array kFamilies{InQuad, InCubic, InQuart,  InQuint, InSine,
                                 InExpo, InCirc,  InBounce, InBack,  InElastic};
  const int index = static_cast<int>(ease) - static_cast<int>(List::EaseInQuad);
  return static_cast<engine::Ease>(static_cast<int>(kFamilies.at(index / 3)) + index % 3);
}

bool IsMember(List ease) { return ease >= List::Linear && ease <= List::EaseInOutElastic; }

}  // namespace

float GetEaseValue(List ease, float value) {
  switch (ease) {
    case List::Linear:
      return engine::Clamp01(value);
    case List::Quadratic:
      return 4 * value - 4 * value * value;
    case List::Clerp:
      return value;
    case List::Spring:
      return Springy(value);
    case List::EaseInExpo:
      return Expo(value);
    case List::EaseOutExpo:
      return engine::Mirrored(Expo, value);
    case List::EaseInOutExpo:
      return engine::BothEnds(Expo, value);
    case List::EaseInOutBack:
      return engine::BothEnds(DeepBack, value);
    default:
      return IsMember(ease) ? engine::Eased(EngineEase(ease), value) : 0;
  }
}

Function GetEaseFunc(List ease) {
  static constexpr auto kFunctions = []<int... Member>(std::integer_sequence<int, Member...>) {
    return std::array<Function, kMemberCount>{&Ease<static_cast<List>(Member)>...};
  }
  (std::make_integer_sequence<int, kMemberCount>{});
  return IsMember(ease) ? kFunctions[static_cast<int>(ease)] : nullptr;
}

}  // namespace KVX_Framework::EasingCurves
