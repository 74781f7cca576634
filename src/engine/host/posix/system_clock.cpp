/*
 * Converts system clock readings and local time zone rules into the engine's time types.
 */
#include "engine/host/posix/system_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The division turns nanoseconds into units of 100 ns, so one second becomes 10,000,000.
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(0, 0, int(local.tm_gmtoff));
}

}  // namespace engine
