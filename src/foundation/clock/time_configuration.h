#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace Glimmerbark::TimeManager {

enum class eDayPeriods { none, Sunrrise, Day, Night };

/// How one period of the day is shown, and how long it is.
struct TimeManagementUI {
  static void Describe(engine::Type<TimeManagementUI>& type);

  engine::Color periodColor = engine::Color::White();
  engine::Color textColor = engine::Color::Black();
  int blocksOnDay = 1;
  eDayPeriods ownerPeriod = eDayPeriods::none;
};

using TimeManagementUIDictionary = engine::OrderedMap<eDayPeriods, TimeManagementUI>;

/// Cuts the game day into blocks, and the blocks into periods.
class TimeConfiguration : public engine::Asset {
 public:
  static constexpr std::string_view AssetConfigPath = "Assets/Resources/TimeConfig/";
  static constexpr std::string_view AssetName = "TimeConfig.asset";
  static std::string AssetDef() { return std::string(AssetConfigPath).append(AssetName); }

  static void Describe(engine::Type<TimeConfiguration>& type);

  /// In seconds.
  int blockDuration() const { return minuteDuration * hourDurationInMinutes; }
  int dayLenght() const { return dayDuration; }
  const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }

  int GetBlocksPerPeriod(eDayPeriods period) const;
  eDayPeriods GetPeriobByBlockIndex(int index) const;
  /// One record for each block, with grey fillers where the periods do not last the day.
  std::vector<TimeManagementUI> GetArrangedTimeDay();
  /// The block of the day that a moment falls in, counted from 2000-01-01; not positive before that.
  int GetCurrentTimePeriod(engine::DateTime referenceTime) const;

  /// Seconds in a game minute.
  int minuteDuration = 60;
  /// Game minutes in a block.
  int hourDurationInMinutes = 60;
  /// Blocks in a day.
  int dayDuration = 24;
  std::vector<std::string> dayPeriodNames{"Day", "Night"};
  TimeManagementUIDictionary colorByPeriod;
};

}  // namespace Glimmerbark::TimeManager
