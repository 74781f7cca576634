#pragma once

#include "engine/scene/per_world.h"
#include "foundation/dates/saved_date_table.h"

namespace KVX_Framework {

/// Named dates that outlast the run. Each name is also a preference key.
class DatesManager {
 public:
  static void UpdateDate(std::string_view key, engine::DateTime date) { dates_->Set(key, date); }
  /// The minimum date for a key that has none.
  static engine::DateTime GetDate(std::string_view key) { return dates_->Get(key); }

 private:
  static constexpr std::string_view DateKey = "SavedDateKey_";
  // Read from the save of the world that runs.
  static inline engine::PerWorld<SavedDateTable> dates_{SavedDateTable(DateKey)};
};

}  // namespace KVX_Framework
