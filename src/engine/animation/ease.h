#pragma once

namespace engine {

/// How progress is paced. "In" starts gently, "Out" ends gently.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
  /// Stays at the start, and jumps at the very end.
  Step,
};

/// Maps 0 to 0 and 1 to 1. Neither `t` nor the result is clamped.
float Eased(Ease ease, float t);

using EaseFunction = float (*)(float t);

/// Turns an "In" ease into its "Out" ease, and back.
inline float Mirrored(EaseFunction ease, float t) { return 1 - ease(1 - t); }

/// The "InOut" ease that is made of an "In" ease and its mirror image.
inline float BothEnds(EaseFunction in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace engine
