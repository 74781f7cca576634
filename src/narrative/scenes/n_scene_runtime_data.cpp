/*
 * Keeps one scene's record by reading it from the save, changing a part and writing it all back,
 * so two changes in a row are two full rounds and the second builds on the first. The record is
 * keyed by Guid(): two scenes with the same guid_ would share one. The single setters go through
 * Set(), while clearing and resetting build a new record.
 */
#include "narrative/scenes/n_scene_runtime_data.h"

#include "foundation/save/save_manager.h"
#include "narrative/gates/n_activities_appear_dates.h"

namespace {

std::vector<int> Joined(std::vector<int> front, const std::vector<int>& back) {
  Append(front, back);
  return front;
}

// Undoes one Joined() per id: 7 put before {3, 7} gives {7, 3, 7}, and taking out 7 once gives {3,
// 7} again.
ActivityIds Without(ActivityIds stored, const ActivityIds& ids) {
  for (const int id : ids) EraseFirst(stored, id);
  return stored;
}

}  // namespace

void NSceneRuntimeData::SavedData::Describe(engine::Type<SavedData>& type) {
  type.Field("overwrittenActivities", &SavedData::overwrittenActivities)
      .Field("overwrittenActivitiesWithoutRandom", &SavedData::overwrittenActivitiesWithoutRandom)
      .Field("priorityActivities", &SavedData::priorityActivities)
      .Field("seedStepSinceLastLoad", &SavedData::seedStepSinceLastLoad)
      .Field("usedItems", &SavedData::usedItems);
}

void NSceneRuntimeData::Describe(engine::Type<NSceneRuntimeData>& type) {
  type.Field("guid", &NSceneRuntimeData::guid_);
}

NSceneRuntimeData::SavedData NSceneRuntimeData::Data() const {
  return SaveManager::GetPersistentVariable(Guid(), SavedData{});
}

void NSceneRuntimeData::Write(const SavedData& data) { SaveManager::SetPersistentVariable(Guid(), data); }

template <class Value>
void NSceneRuntimeData::Set(Value SavedData::*member, const Value& value) {
  // Read right before the write, so that the other fields keep their latest values.
  SavedData data = Data();
  data.*member = value;
  Write(data);
}

void NSceneRuntimeData::SetOverwrittenActivities(const ActivityIds& ids) {
  Set(&SavedData::overwrittenActivities, ids);
}

void NSceneRuntimeData::SetOverwrittenActivitiesWithoutRandom(const ActivityIds& ids) {
  Set(&SavedData::overwrittenActivitiesWithoutRandom, ids);
}

void NSceneRuntimeData::SetPriorityActivities(const ActivityIds& ids) {
  Set(&SavedData::priorityActivities, ids);
}

void NSceneRuntimeData::SetSeedStepSinceLastLoad(int step) { Set(&SavedData::seedStepSinceLastLoad, step); }

void NSceneRuntimeData::SetUsedItems(const std::vector<int>& itemIds) { Set(&SavedData::usedItems, itemIds); }

void NSceneRuntimeData::InsertOverwrittenActivities(const ActivityIds& ids) {
  if (!ids.empty()) SetOverwrittenActivities(Joined(ids, OverwrittenActivities()));
}

void NSceneRuntimeData::InsertPriorityActivities(const ActivityIds& ids) {
  if (!ids.empty()) SetPriorityActivities(Joined(ids, PriorityActivities()));
}

void NSceneRuntimeData::RemoveOverwrittenActivities(const ActivityIds& ids) {
  if (HasOverwrittenActivities()) SetOverwrittenActivities(Without(OverwrittenActivities(), ids));
}

void NSceneRuntimeData::RemovePriorityActivities(const ActivityIds& ids) {
  if (HasPriorityActivities()) SetPriorityActivities(Without(PriorityActivities(), ids));
}

// Goes to the end, unlike the inserts above, and an id that is there already is added again.
void NSceneRuntimeData::AddUsedItem(int itemId) { SetUsedItems(Joined(UsedItems(), {itemId})); }

void NSceneRuntimeData::ClearActivitiesData() {
  // A field that is not named here falls back to its default, so a new one that must survive has
  // to be carried over like these two.
  Write({.seedStepSinceLastLoad = SeedStepSinceLastLoad(), .usedItems = UsedItems()});
}

void NSceneRuntimeData::ResetData(bool forceReset) {
  // With {4, 9} stored and only 9 recently changed, {9} is left, or nothing when forced. The seed
  // step goes back to 0 and the used items are forgotten.
  ActivityIds priority = PriorityActivities();
  std::erase_if(priority,
                [&](int id) { return forceReset || !NActivitiesAppearDates::GetRecentlyChangedState(id); });
  Write({.priorityActivities = priority});
}
