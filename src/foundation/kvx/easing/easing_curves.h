#pragma once

namespace KVX_Framework {

// Vocabulary for callers; nothing here takes them.
enum class EaseMode { In, Out, InOut };
enum class EaseType {
  Linear,
  Clerp,
  Spring,
  Punch,
  Quad,
  Cubic,
  Quart,
  Quint,
  Sine,
  Expo,
  Circ,
  Bounce,
  Back,
  Elastic
};

/// Easings by the numbers that configuration data stores.
namespace EasingCurves {

// clang-format off
enum class List {
  Linear, Quadratic, Clerp, Spring,
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

using Function = float (*)(float);

/// Only `Linear` and `Spring` clamp `value`. A number that is no member gives 0.
float GetEaseValue(List ease, float value);

/// Null for a number that is no member.
Function GetEaseFunc(List ease);

/// One member as a function: `&Ease<List::EaseOutBack>`.
template <List Member>
float Ease(float value) {
  return GetEaseValue(Member, value);
}

}  // namespace EasingCurves
}  // namespace KVX_Framework
