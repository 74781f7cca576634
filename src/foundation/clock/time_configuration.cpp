/*
 * Lays the periods end to end over the blocks of a game day, in the order of `colorByPeriod`, and
 * finds the block of a given moment. The index from `GetCurrentTimePeriod` can be passed to
 * `GetPeriobByBlockIndex` to get its period.
 */
#include "foundation/clock/time_configuration.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/rounding.h"

namespace Glimmerbark::TimeManager {

void TimeManagementUI::Describe(engine::Type<TimeManagementUI>& type) {
  type.Field("periodColor", &TimeManagementUI::periodColor)
      .Field("textColor", &TimeManagementUI::textColor)
      .Field("blocksOnDay", &TimeManagementUI::blocksOnDay)
      .Field("ownerPeriod", &TimeManagementUI::ownerPeriod);
}

void TimeConfiguration::Describe(engine::Type<TimeConfiguration>& type) {
  type.Field("minuteDuration", &TimeConfiguration::minuteDuration)
      .Field("hourDurationInMinutes", &TimeConfiguration::hourDurationInMinutes)
      .Field("dayDuration", &TimeConfiguration::dayDuration)
      .Field("dayPeriodNames", &TimeConfiguration::dayPeriodNames)
      .Field("colorByPeriod", &TimeConfiguration::colorByPeriod);
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
  return colorByPeriod.contains(period) ? colorByPeriod.at(period).blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
  if (index < 0 || index > dayDuration) return eDayPeriods::none;
  int end = 0;
  for (const auto& [period, look] : colorByPeriod) {
    // `end` is the first block after the period: lengths 2, 10 and 6 give 2, 12 and 18, so index 2
    // falls in the second period and 18 in none. A negative length counts as zero.
    end += std::max(0, look.blocksOnDay);
    if (index < end) return period;
  }
  return eDayPeriods::none;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() {
  std::vector<TimeManagementUI> blocks;
  int uncovered = dayDuration;
  for (auto& [period, look] : colorByPeriod) {
    // Writes to the stored record, so that each copy made below names its period; this keeps the
    // method from being const.
    look.ownerPeriod = period;
    blocks.insert(blocks.end(), std::max(0, look.blocksOnDay), look);
    uncovered -= look.blocksOnDay;
  }
  // A day of 24 blocks with 18 covered gets 6 fillers, whose owner stays `none`.
  blocks.insert(blocks.end(), std::max(0, uncovered), {.textColor = {0.5F, 0.5F, 0.5F, 1}});
  return blocks;
}

int TimeConfiguration::GetCurrentTimePeriod(engine::DateTime referenceTime) const {
  if (dayDuration <= 0) throw std::domain_error("A game day needs at least one block");
  // With 60 minutes to a block and 24 blocks to a day, 2000-01-02 01:00 is 1500 minutes, block 25,
  // and so index 1.
  const double minutes = (referenceTime - engine::DateTime(2000, 1, 1)).TotalMinutes();
  return engine::SaturatingCast(minutes / hourDurationInMinutes) % dayDuration;
}

}  // namespace Glimmerbark::TimeManager
