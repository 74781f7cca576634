#pragma once

#include "engine/core/date_time.h"

namespace engine {

/// The device's calendar clock, which the player may set at will. The game reads it as `DateTime::Now()`.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;

  /// Local time minus UTC at the instant `utc`.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

}  // namespace engine
