#pragma once

#include "engine/core/time_span.h"
#include "engine/types/type.h"

namespace KVX_Framework {

enum class TimeObjectType { Miliseconds, Seconds, Minutes, Hours, Days };

/// A length of time in the unit that its author chose.
struct TimeObject {
  static void Describe(engine::Type<TimeObject>& described);

  /// To the nearest millisecond. Throws for a NaN, and for more than a span can hold.
  engine::TimeSpan GetTimeSpan() const;
  operator engine::TimeSpan() const { return GetTimeSpan(); }

  double value = 0;
  TimeObjectType type = TimeObjectType::Miliseconds;
};

}  // namespace KVX_Framework
