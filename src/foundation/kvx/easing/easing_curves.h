/*
 * Names the easing curves and offers them both by number and as plain functions. The functions are
 * instances of one template that forwards to GetEaseValue, so both ways give the same result. The
 * order of the list carries meaning: the implementation works out families and variants from it,
 * and the table in Easings is filled by walking it.
 */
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
  // Values follow from position, Linear being 0 and Spring 3, so moving or inserting an entry
  // changes the meaning of stored numbers.
  Linear, Quadratic, Clerp, Spring,
  // From here on each family holds three numbers: in, out, in-out. EaseOutCubic is 8; less the 4
  // of EaseInQuad that leaves 4, and 4 / 3 is family 1 with remainder 1, the "out" variant.
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInBack, EaseOutBack, EaseInOutBack,
  // EaseInOutElastic has to stay last, because the size of the function table and the upper bound
  // of the membership check come from it.
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

using Function = float (*)(float);

/// Only `Linear` and `Spring` clamp `value`. A number that is no member gives 0.
float GetEaseValue(List ease, float value);

/// Null for a number that is no member.
Function GetEaseFunc(List ease);

// Fixing the member at compile time gives a function without captured state, which is what lets it
// fit a plain function pointer.
template <List Member>
float Ease(float value) {
  return GetEaseValue(Member, value);
}

// Each member as a function.
inline constexpr Function Linear = &Ease<List::Linear>;
// Rises and comes back: 0 gives 0, 0.5 gives 1, and 1 gives 0 again, so an animation using it ends
// where it began.
inline constexpr Function Quadratic = &Ease<List::Quadratic>;
// Hands the value back unchanged: 1.5 stays 1.5, where Linear gives 1.
inline constexpr Function Clerp = &Ease<List::Clerp>;
// Goes past the target before settling: 0.5 already gives about 1.05, and 1 gives 1.
inline constexpr Function Spring = &Ease<List::Spring>;
inline constexpr Function EaseInQuad = &Ease<List::EaseInQuad>;
inline constexpr Function EaseOutQuad = &Ease<List::EaseOutQuad>;
inline constexpr Function EaseInOutQuad = &Ease<List::EaseInOutQuad>;
inline constexpr Function EaseInCubic = &Ease<List::EaseInCubic>;
inline constexpr Function EaseOutCubic = &Ease<List::EaseOutCubic>;
inline constexpr Function EaseInOutCubic = &Ease<List::EaseInOutCubic>;
inline constexpr Function EaseInQuart = &Ease<List::EaseInQuart>;
inline constexpr Function EaseOutQuart = &Ease<List::EaseOutQuart>;
inline constexpr Function EaseInOutQuart = &Ease<List::EaseInOutQuart>;
inline constexpr Function EaseInQuint = &Ease<List::EaseInQuint>;
inline constexpr Function EaseOutQuint = &Ease<List::EaseOutQuint>;
inline constexpr Function EaseInOutQuint = &Ease<List::EaseInOutQuint>;
inline constexpr Function EaseInSine = &Ease<List::EaseInSine>;
inline constexpr Function EaseOutSine = &Ease<List::EaseOutSine>;
inline constexpr Function EaseInOutSine = &Ease<List::EaseInOutSine>;
inline constexpr Function EaseInExpo = &Ease<List::EaseInExpo>;
inline constexpr Function EaseOutExpo = &Ease<List::EaseOutExpo>;
inline constexpr Function EaseInOutExpo = &Ease<List::EaseInOutExpo>;
inline constexpr Function EaseInCirc = &Ease<List::EaseInCirc>;
inline constexpr Function EaseOutCirc = &Ease<List::EaseOutCirc>;
inline constexpr Function EaseInOutCirc = &Ease<List::EaseInOutCirc>;
inline constexpr Function EaseInBounce = &Ease<List::EaseInBounce>;
inline constexpr Function EaseOutBounce = &Ease<List::EaseOutBounce>;
inline constexpr Function EaseInOutBounce = &Ease<List::EaseInOutBounce>;
inline constexpr Function EaseInBack = &Ease<List::EaseInBack>;
inline constexpr Function EaseOutBack = &Ease<List::EaseOutBack>;
inline constexpr Function EaseInOutBack = &Ease<List::EaseInOutBack>;
inline constexpr Function EaseInElastic = &Ease<List::EaseInElastic>;
inline constexpr Function EaseOutElastic = &Ease<List::EaseOutElastic>;
inline constexpr Function EaseInOutElastic = &Ease<List::EaseInOutElastic>;

}  // namespace EasingCurves
}  // namespace KVX_Framework
