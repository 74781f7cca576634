#pragma once

#include "engine/core/random.h"
#include "engine/types/type.h"

namespace KVX_Framework {

template <class Number>
struct NumberRange {
  static void Describe(engine::Type<NumberRange>& type) {
    type.Field("start", &NumberRange::start).Field("end", &NumberRange::end);
  }

  Number Lenght() const { return end - start; }
  /// Both ends are in.
  bool InRange(Number value) const { return start <= value && value <= end; }
  /// An `IntRange` never draws `end`, unless that is also `start`.
  Number GetRandomValue() const { return engine::Random::Range(start, end); }

  Number start = 0;
  Number end = 0;
};

using IntRange = NumberRange<int>;
using FloatRange = NumberRange<float>;

}  // namespace KVX_Framework
