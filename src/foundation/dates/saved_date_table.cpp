/*
 * Keeps dates by name in the preferences: numbered slots hold the names, and each name is itself
 * the key of its date's text. `Load` stops at the first missing slot, so `Save` numbers them
 * without gaps. Reading before the first change keeps a save from overwriting slots that were
 * never loaded.
 */
#include "foundation/dates/saved_date_table.h"

#include "engine/preferences/preferences.h"

using engine::DateTime;
using engine::Preferences;

DateTime SavedDateTable::ParseDate(std::string_view text) {
  return DateTime::Parse(text).WithKind(engine::DateTimeKind::Local);
}

DateTime SavedDateTable::Get(std::string_view name) {
  if (!loaded_) Load();
  return dates_.contains(name) ? dates_.at(name) : DateTime::MinValue();
}

void SavedDateTable::Set(std::string_view name, DateTime date) {
  if (!loaded_) Load();
  dates_[name] = date;
  Save();
}

void SavedDateTable::Load() {
  loaded_ = false;
  dates_.clear();
  for (std::size_t slot = 0; Preferences::HasKey(SlotKey(slot)); ++slot) {
    const std::string name = Preferences::GetString(SlotKey(slot));
    // A name without a date is skipped, though its slot still counts.
    if (Preferences::HasKey(name)) Add(name, Preferences::GetString(name));
  }
  loaded_ = true;
}

void SavedDateTable::Add(std::string_view name, std::string_view dateText) {
  // An existing date wins, unlike in `Set`. It must not load on demand, since `Load` calls it
  // while `loaded_` is false and would recurse.
  if (!dates_.contains(name)) dates_.try_emplace(name, ParseDate(dateText));
}

void SavedDateTable::Save() {
  if (!loaded_) Load();
  std::size_t slot = 0;
  for (const auto& [name, date] : dates_) {
    Preferences::SetString(SlotKey(slot++), name);
    Preferences::SetString(name, date.ToString());
  }
  if (!Preferences::HasKey(SlotKey(slot))) return;
  // After a skipped slot the names have moved down, so the one left over may be that of a live date.
  const std::string leftOver = Preferences::GetString(SlotKey(slot));
  // If slots A, B, C lose B for want of a date, A and C are saved in 0 and 1, and slot 2 still
  // says C: the slot goes, C's date stays.
  if (!dates_.contains(leftOver)) Preferences::DeleteKey(leftOver);
  Preferences::DeleteKey(SlotKey(slot));
}
