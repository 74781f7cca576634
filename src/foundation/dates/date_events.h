#pragma once

#include "engine/scene/per_world.h"
#include "foundation/dates/saved_date_table.h"

/// The saved dates of the store's deals.
class DateEvents {
 public:
  /// The minimum date for a key that has none.
  static engine::DateTime GetDate(std::string_view key) { return dates_->Get(key); }
  static void UpdateDatePair(std::string_view key, engine::DateTime date) { dates_->Set(key, date); }
  static void AddDatePair(std::string_view key, std::string_view dateText) { dates_->Add(key, dateText); }

  static bool DataLoaded() { return dates_->IsLoaded(); }
  static void LoadDateData() { dates_->Load(); }
  static void SaveDates() { dates_->Save(); }

  static std::string DateToString(engine::DateTime date) { return date.ToString(); }
  static engine::DateTime StringToDate(std::string_view text) { return SavedDateTable::ParseDate(text); }

 private:
  // Read from the save of the world that runs.
  static inline engine::PerWorld<SavedDateTable> dates_{SavedDateTable("SavedTime_Key_")};
};
