/*
 * Keeps the list of activities unlocked by force and stores it as JSON in a single preference.
 * `Forced` reads the preference on first use in each world and afterwards serves the list from
 * memory. A change goes to that list first, and then `WriteStoredData` rewrites the whole
 * preference from it.
 */
#include "narrative/gates/n_activity_exclusions_manager.h"

#include <optional>

#include "engine/preferences/preferences.h"
#include "engine/scene/per_world.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/gates/stored_record.h"

namespace {

constexpr std::string_view kPreference = "NActivityExclusionsStoredData";

// The stored JSON. It holds ids and not references, and `ReadStoredData` looks the activities up
// again.
struct StoredExclusions {
  struct Entry {
    static void Describe(engine::Type<Entry>& type) { type.Field("activityID", &Entry::activityID); }

    int activityID = 0;
  };

  static void Describe(engine::Type<StoredExclusions>& type) {
    type.Field("exclusions", &StoredExclusions::exclusions);
  }

  std::vector<Entry> exclusions;
};

}  // namespace

ActivityList& NActivityExclusionsManager::Forced() {
  // Read from the save of the world that runs.
  static engine::PerWorld<std::optional<ActivityList>> forced;
  // `ReadStoredData` must not call `Forced`, or this first read would call itself without end.
  if (!*forced) *forced = ReadStoredData();
  return **forced;
}

void NActivityExclusionsManager::AddForcedActivity(engine::Ref<NActivityData> activity) {
  // Duplicates are not checked, so adding an activity twice stores its id twice.
  Forced().push_back(activity);
  WriteStoredData();
}

void NActivityExclusionsManager::RemoveForcedActivity(engine::Ref<NActivityData> activity) {
  EraseFirst(Forced(), activity);
  WriteStoredData();
}

void NActivityExclusionsManager::ClearForcedActivities() {
  Forced().clear();
  WriteStoredData();
}

ActivityList NActivityExclusionsManager::ReadStoredData() {
  ActivityList activities;
  const auto stored = ReadStoredRecord<StoredExclusions>(engine::Preferences::GetString(kPreference));
  for (const auto& entry : stored.value_or(StoredExclusions{}).exclusions) {
    // With 3, 8 and 9 stored and 8 unknown to the database, the list gets 3 and 9, and the next
    // write drops 8 from the preference.
    if (const auto activity = NActivityDatabase::GetActivityById(entry.activityID))
      activities.push_back(activity);
  }
  return activities;
}

void NActivityExclusionsManager::WriteStoredData() {
  StoredExclusions stored;
  for (const auto activity : Forced()) stored.exclusions.push_back({activity->Id()});
  engine::Preferences::SetString(kPreference, engine::ToJson(stored));
}
