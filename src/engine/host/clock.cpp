// The members of `DateTime` that need the host's clock or its time zone.
#include "engine/host/clock.h"

#include <algorithm>

#include "engine/host/host.h"

namespace engine {
namespace {

constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;

std::int64_t OffsetTicksAt(DateTime utc) { return Host::Current().GetClock().UtcOffset(utc).Ticks(); }

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxValue().Ticks()), kind);
}

/// May lie just outside the calendar. The offset is asked twice, for the first guess may straddle a change.
std::int64_t UtcTicksOf(DateTime local) {
  const DateTime guess = Clamped(local.Ticks() - OffsetTicksAt(local), DateTimeKind::Utc);
  return local.Ticks() - OffsetTicksAt(guess);
}

DateTime LocalAt(std::int64_t utcTicks) {
  return Clamped(utcTicks + OffsetTicksAt(Clamped(utcTicks, DateTimeKind::Utc)), DateTimeKind::Local);
}

}  // namespace

DateTime DateTime::UtcNow() { return Host::Current().GetClock().UtcNow(); }

DateTime DateTime::ToLocalTime() const { return kind_ == DateTimeKind::Local ? *this : LocalAt(ticks_); }

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : Clamped(UtcTicksOf(*this), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
  const auto ticks = std::uint64_t(kind_ == DateTimeKind::Local ? UtcTicksOf(*this) : ticks_);
  return std::int64_t(std::uint64_t(kind_) << kKindShift | (ticks & kTicksMask));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
  const auto ticks = std::int64_t(binary & kTicksMask);
  if (binary >= 0) return DateTime(ticks, DateTimeKind(binary >> kKindShift));
  // East of Greenwich, the first hours of the year 1 have a negative instant.
  const bool wrapped = ticks > std::int64_t(kTicksMask) - TimeSpan::kTicksPerDay;
  return LocalAt(wrapped ? ticks - std::int64_t(kTicksMask) - 1 : ticks);
}

}  // namespace engine
