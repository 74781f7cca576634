#pragma once

#include "engine/core/ordered_map.h"
#include "narrative/calendar/n_date_range.h"

/// The windows in which stories have told activities to appear, by activity id. They are read on first use,
/// and again after the save has been replaced.
class NActivitiesAppearDates {
 public:
  struct AppearDate {
    NDateRange dateRange = NDateRange::Default();
    bool recentlyChanged = false;
  };
  using Table = engine::OrderedMap<int, AppearDate>;

  static Table& AppearDates();
  static std::string ActivitiesAppearDatesRawData();
  static void UpdateSavedData();

  static bool IsDateSet(int id) { return AppearDates().contains(id); }
  static NDateRange GetDate(int id) {
    return IsDateSet(id) ? AppearDates().at(id).dateRange : NDateRange::Default();
  }
  /// Marks it as recently changed, and gives it priority in its scene if its rules ask for that.
  static void AddDate(int id, NDateRange range, bool updateSavedDataAfter);
  static void RemoveSetDate(int id, bool updateSavedDataAfter);

  static bool GetRecentlyChangedState(int id) {
    return IsDateSet(id) && AppearDates().at(id).recentlyChanged;
  }
  /// Does nothing for an activity without a window.
  static void SetRecentlyChangedState(int id, bool newState, bool updateSavedDataAfter);
};
