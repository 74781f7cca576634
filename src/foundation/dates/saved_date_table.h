#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

/// Named dates in the preferences. The slots `prefix` + 0, 1, 2... hold the names, and each name is the key
/// of its date's text. They are read once, on first use; a text that is no date then throws `FormatError`.
class SavedDateTable {
 public:
  explicit SavedDateTable(std::string_view slotPrefix) : slotPrefix_(slotPrefix) {}

  /// A text without a zone is local time.
  static engine::DateTime ParseDate(std::string_view text);

  /// The minimum date for a name that has none.
  engine::DateTime Get(std::string_view name);
  void Set(std::string_view name, engine::DateTime date);

  bool IsLoaded() const { return loaded_; }
  void Load();
  /// In memory only, and only when the name is new.
  void Add(std::string_view name, std::string_view dateText);
  void Save();

 private:
  std::string SlotKey(std::size_t slot) const { return slotPrefix_ + std::to_string(slot); }

  std::string slotPrefix_;
  engine::OrderedMap<std::string, engine::DateTime> dates_;
  bool loaded_ = false;
};
