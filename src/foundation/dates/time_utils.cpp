#include "foundation/dates/time_utils.h"

#include "engine/core/number_format.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/dates/time_words.h"

using engine::DateTime;
using engine::TimeSpan;
using Glimmerbark::TimeManager::NTimeManager;

namespace {

std::string Prefix() { return TimeWords::Get("General_TimerPrefix"); }

std::string Amount(int count, std::string_view numberFormat, std::string_view unitKey) {
  return engine::FormatNumber(count, numberFormat) + TimeWords::Get(unitKey);
}

std::string TwoLargestUnits(TimeSpan span, std::string_view numberFormat) {
  if (span <= TimeSpan::Zero()) return {};
  const std::string hours = Amount(span.Hours(), numberFormat, "General_ShortHours");
  if (span.Days() >= 1) {
    return Prefix() + Amount(span.Days(), numberFormat, "General_ShortDays") +
           TimeWords::Get("General_SeparatorJapan") + hours + TimeWords::Get("General_SeparatorBlank");
  }
  const std::string minutes = Amount(span.Minutes(), numberFormat, "General_ShortMinutes");
  const std::string separator = TimeWords::Get("General_Separator");
  if (span.Hours() >= 1) return Prefix() + hours + separator + minutes;
  return Prefix() + minutes + separator + Amount(span.Seconds(), numberFormat, "General_ShortSeconds");
}

}  // namespace

TimeSpan TimerUtils::TimeUntil(DateTime targetTime) { return targetTime - NTimeManager::CurrentTime(); }

double TimerUtils::GetPercentageRemainingTime(DateTime startDate, DateTime endDate) {
  return (NTimeManager::CurrentTime() - startDate).TotalMilliseconds() /
         (endDate - startDate).TotalMilliseconds() * 100;
}

std::string TimerUtils::GetRaminingTimeForSpan(TimeSpan spanLeft, std::string_view format) {
  return TwoLargestUnits(spanLeft, format.empty() ? "" : TimeWords::Get(format));
}

namespace Puddlewhisk::TimerManager {

bool TimeUtils::IsDateInTimeLapse(int day, int month, int availableDays) {
  const DateTime now = DateTime::Now();
  const DateTime start(now.Year(), month, day);
  return start <= now && now <= start.AddDays(availableDays);
}

std::string TimeUtils::GetTimeLeftText(TimeSpan spanLeft) {
  if (spanLeft > TimeSpan::Zero() && spanLeft.TotalMinutes() < 1) {
    return Prefix() + Amount(spanLeft.Seconds(), "00", "General_ShortSeconds");
  }
  return TwoLargestUnits(spanLeft, spanLeft.Days() >= 1 ? "" : "00");
}

}  // namespace Puddlewhisk::TimerManager
