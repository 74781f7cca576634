/*
 * Turns a number and its unit into a time span, so that 1.5 with `Minutes` gives 90 seconds.
 */
#include "foundation/kvx/values/time_object.h"

namespace KVX_Framework {

using engine::TimeSpan;

void TimeObject::Describe(engine::Type<TimeObject>& described) {
  described.Field("value", &TimeObject::value).Field("type", &TimeObject::type);
}

TimeSpan TimeObject::GetTimeSpan() const {
  switch (type) {
    case TimeObjectType::Miliseconds:
      return TimeSpan::FromMilliseconds(value);
    case TimeObjectType::Seconds:
      return TimeSpan::FromSeconds(value);
    case TimeObjectType::Minutes:
      return TimeSpan::FromMinutes(value);
    case TimeObjectType::Hours:
      return TimeSpan::FromHours(value);
    case TimeObjectType::Days:
      return TimeSpan::FromDays(value);
  }
  // Reached only when `type` holds a number outside the enumeration. A new unit needs its own case
  // above, or it would count as no time at all.
  return TimeSpan::Zero();
}

}  // namespace KVX_Framework
