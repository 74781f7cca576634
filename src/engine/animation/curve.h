#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/types/codec.h"

namespace engine {

/// A number that changes over time. In content it is one of:
///
///     0.5                                            a constant
///     "OutBack"                                      that ease, from (0, 0) to (1, 1)
///     [[0, 0], [0.4, 1.2], [1, 1, "OutBounce"]]      keys of time, value and how the key is reached
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Without one, the curve flows through the keys, never overshoots them, and rests at its ends.
    std::optional<Ease> ease;
  };

  Curve() = default;
  /// The keys are in the order of their times.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  static Curve Constant(float value) { return Curve({{0, value}}); }
  static Curve Linear(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue, Ease::Linear}});
  }

  /// Before the first key and after the last it holds their values. Without keys it is 0.
  float Evaluate(float time) const;

  const std::vector<Key>& Keys() const { return keys_; }
  /// The time of the last key.
  float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
};

/// A key as it is written, before the type of its value is known.
struct WrittenKey {
  float time;
  Reader value;
  std::optional<Ease> ease;
};

/// Reads a list of [time, value] and [time, value, ease]. Anything else is the value of a single key.
std::vector<WrittenKey> ReadKeys(const Reader& in);

template <>
struct Codec<Curve> : PlainCodec<Curve> {
  static void Read(const Reader& in, Curve& curve);
  static void Write(const Writer& out, const Curve& curve);
};

}  // namespace engine
