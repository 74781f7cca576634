/*
 * Combines the answers of a rule's groups. One matching group is enough for a moment, while dates
 * are gathered from the groups and reduced to the earliest or latest. The window's ends and start
 * go through DatesOf, which runs one chosen search on each group; those searches read the game
 * clock.
 */
#include "narrative/calendar/n_date_modifier.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/clock/n_time_manager.h"

using engine::DateTime;
using Glimmerbark::TimeManager::NTimeManager;

namespace {

std::vector<DateTime> DatesOf(const std::vector<NDateModifierGroup>& groups,
                              DateTime (NDateModifierGroup::*search)() const) {
  std::vector<DateTime> dates;
  dates.reserve(groups.size());
  for (const NDateModifierGroup& group : groups) dates.push_back((group.*search)());
  return dates;
}

}  // namespace

void NDateModifier::Describe(engine::Type<NDateModifier>& type) {
  type.Field("groups", &NDateModifier::groups_);
}

bool NDateModifier::TimeInRange(DateTime moment) const {
  return !hasGroups() || GetModifierGroupIndexInRange(moment) >= 0;
}

// Groups are tried in stored order, so the first wins where several overlap. A rule without groups
// also gives -1, although TimeInRange holds for it.
int NDateModifier::GetModifierGroupIndexInRange(DateTime moment) const {
  const auto found =
      std::ranges::find_if(groups_, [&](const auto& group) { return group.TimeInRange(moment); });
  return found == groups_.end() ? -1 : static_cast<int>(found - groups_.begin());
}

DateTime NDateModifier::TimeRemaining(DateTime moment) const {
  std::vector<DateTime> found;
  for (const NDateModifierGroup& group : groups_) {
    const auto nearest = group.FindMostNearestDateTo(moment);
    // A group that finds nothing is logged as the minimum date but kept out of the candidates,
    // where that date would win the minimum.
    engine::Log(" NearestDate {}", nearest.value_or(DateTime::MinValue()).ToString("d"));
    if (nearest) found.push_back(*nearest);
  }
  return found.empty() ? moment : std::ranges::min(found);
}

DateTime NDateModifier::FindNearestEndDate() const {
  // The minimum of an empty range is undefined, so a rule without groups has to return first.
  if (!hasGroups()) return NTimeManager::CurrentTime();
  return std::ranges::min(DatesOf(groups_, &NDateModifierGroup::FindLastUpcomingDate));
}

DateTime NDateModifier::FindLatestEndDate() const {
  if (!hasGroups()) return NTimeManager::CurrentTime();
  return std::ranges::max(DatesOf(groups_, &NDateModifierGroup::FindLastUpcomingDate));
}

DateTime NDateModifier::GetStartDate() const {
  if (!hasGroups()) return DateTime::MinValue();
  return std::ranges::min(DatesOf(groups_, &NDateModifierGroup::FindStartDate));
}

std::optional<std::vector<WeekDay>> NDateModifier::GetWeekdays() const {
  if (!hasGroups()) return std::nullopt;
  std::vector<WeekDay> days;
  for (const NDateModifierGroup& group : groups_) {
    for (const WeekDay day : group.GetWeekdays()) {
      // Keeps each day once, in order of first appearance. Groups that don't use week days add
      // nothing, so the returned list can be empty.
      if (std::ranges::count(days, day) == 0) days.push_back(day);
    }
  }
  return days;
}

void NDateModifierPreset::Describe(engine::Type<NDateModifierPreset>& type) {
  type.Field("dateModifier", &NDateModifierPreset::dateModifier_);
}
