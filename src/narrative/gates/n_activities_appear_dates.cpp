/*
 * Keeps the table of appear windows in memory and mirrors it as JSON in one persistent save
 * variable. `AppearDates` loads the table on demand, and the other methods reach it through that
 * call, so they don't have to care whether it was loaded. Changes get to the save variable only
 * through `UpdateSavedData`, which the changing methods call when their last argument is true.
 */
#include "narrative/gates/n_activities_appear_dates.h"

#include <optional>

#include "engine/scene/per_world.h"
#include "foundation/save/persistent_variable.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/gates/stored_record.h"
#include "narrative/scenes/n_scene_data.h"

namespace {

const PersistentVariable<std::string> kVariable("1aa137ee-33c7-4e97-bba1-b6ea1454825f", "Activities",
                                                "ActivitiesAppearDates");

// The shape of the stored JSON. The field names given to `Describe` are part of the saved format.
struct DataParser {
  struct Member {
    static void Describe(engine::Type<Member>& type) {
      type.Field("activityId", &Member::activityId)
          .Field("dateRange", &Member::dateRange)
          .Field("recentlySet", &Member::recentlySet);
    }

    int activityId = 0;
    std::string dateRange;
    bool recentlySet = false;
  };

  static void Describe(engine::Type<DataParser>& type) { type.Field("members", &DataParser::members); }

  std::vector<Member> members;
};

NActivitiesAppearDates::Table Load() {
  NActivitiesAppearDates::Table table;
  const auto saved = ReadStoredRecord<DataParser>(NActivitiesAppearDates::ActivitiesAppearDatesRawData());
  // When no record comes back, the table starts out empty.
  for (const auto& member : saved.value_or(DataParser{}).members) {
    // If an id occurs twice, the later entry wins.
    table[member.activityId] = {NDateRange::FromString(member.dateRange), member.recentlySet};
  }
  return table;
}

}  // namespace

NActivitiesAppearDates::Table& NActivitiesAppearDates::AppearDates() {
  // Read from the save of the world that runs, and again once that save is read anew.
  static engine::PerWorld<std::optional<Table>> table;
  // A static initialiser runs once, so the listener is added a single time. It empties the table
  // and the next call loads it again, so don't keep a reference to the table across a load of the
  // save.
  static const bool listening = (SaveManager::OnDeserializeSave().Add(+[] { table->reset(); }), true);
  (void)listening;
  if (!*table) *table = Load();
  return **table;
}

std::string NActivitiesAppearDates::ActivitiesAppearDatesRawData() { return kVariable.Value(); }

void NActivitiesAppearDates::UpdateSavedData() {
  DataParser saved;
  // Going through `AppearDates` loads the saved windows first, so they are not replaced by a table
  // that was never read.
  for (const auto& [id, date] : AppearDates()) {
    saved.members.push_back({id, date.dateRange.ToString(), date.recentlyChanged});
  }
  kVariable.SetValue(engine::ToJson(saved));
}

void NActivitiesAppearDates::AddDate(int id, NDateRange range, bool updateSavedDataAfter) {
  // An existing window is overwritten, and the mark is set even if the range stays the same.
  AppearDates()[id] = {range, true};
  const auto activity = NActivityDatabase::GetActivityById(id);
  // An id that the database doesn't know still keeps its window; only the priority needs the
  // activity itself.
  if (activity && activity->ExclusionDependencies().PrioritizeWhenAppearDateChange()) {
    activity->Scene()->runtimeData.InsertPriorityActivities({id});
  }
  if (updateSavedDataAfter) UpdateSavedData();
}

void NActivitiesAppearDates::RemoveSetDate(int id, bool updateSavedDataAfter) {
  AppearDates().erase(id);
  // With false, a caller can make several changes and then call `UpdateSavedData` once. Until
  // then, a load of the save discards them.
  if (updateSavedDataAfter) UpdateSavedData();
}

void NActivitiesAppearDates::SetRecentlyChangedState(int id, bool newState, bool updateSavedDataAfter) {
  // Makes sure that the entry exists for `at` below, and spares a write when the state is already
  // right.
  if (!IsDateSet(id) || GetRecentlyChangedState(id) == newState) return;
  AppearDates().at(id).recentlyChanged = newState;
  if (updateSavedDataAfter) UpdateSavedData();
}
