#pragma once

#include <string>

#include "engine/core/guid.h"
#include "engine/types/type.h"
#include "narrative/activities/activity_list.h"

/// What one scene remembers between visits, in a save variable of the type `Null`. Nothing is cached: each
/// read asks the save, and each change writes the whole record.
class NSceneRuntimeData {
 public:
  struct SavedData {
    static void Describe(engine::Type<SavedData>& type);

    /// Forced into each selection.
    ActivityIds overwrittenActivities;
    /// Brought in without a reload, and merged in again on entering.
    ActivityIds overwrittenActivitiesWithoutRandom;
    /// Those whose appear window has changed.
    ActivityIds priorityActivities;
    /// Where the random stream is put on entering.
    int seedStepSinceLastLoad = 0;
    /// The ids of the consumable items that it has taken.
    std::vector<int> usedItems;
  };

  static void Describe(engine::Type<NSceneRuntimeData>& type);

  engine::Guid Guid() const { return guid_.empty() ? engine::Guid() : engine::Guid::Parse(guid_); }

  ActivityIds OverwrittenActivities() const { return Data().overwrittenActivities; }
  ActivityIds OverwrittenActivitiesWithoutRandom() const { return Data().overwrittenActivitiesWithoutRandom; }
  ActivityIds PriorityActivities() const { return Data().priorityActivities; }
  int SeedStepSinceLastLoad() const { return Data().seedStepSinceLastLoad; }
  std::vector<int> UsedItems() const { return Data().usedItems; }

  bool HasOverwrittenActivities() const { return !OverwrittenActivities().empty(); }
  bool HasOverwrittenActivitiesWithoutRandom() const { return !OverwrittenActivitiesWithoutRandom().empty(); }
  bool HasPriorityActivities() const { return !PriorityActivities().empty(); }
  bool HasUsedItems() const { return !UsedItems().empty(); }

  void SetOverwrittenActivities(const ActivityIds& ids);
  void SetOverwrittenActivitiesWithoutRandom(const ActivityIds& ids);
  void SetPriorityActivities(const ActivityIds& ids);
  void SetSeedStepSinceLastLoad(int step);
  void SetUsedItems(const std::vector<int>& itemIds);

  // Inserting goes to the front and keeps duplicates; removing takes the first occurrence of each id.
  void InsertOverwrittenActivities(const ActivityIds& ids);
  void InsertPriorityActivities(const ActivityIds& ids);
  void RemoveOverwrittenActivities(const ActivityIds& ids);
  void RemovePriorityActivities(const ActivityIds& ids);
  void AddUsedItem(int itemId);

  /// Empties the three lists of activities.
  void ClearActivitiesData();
  /// For a new seed. Unless forced, the recently changed activities keep their priority.
  void ResetData(bool forceReset);

 private:
  SavedData Data() const;
  void Write(const SavedData& data);
  template <class Value>
  void Set(Value SavedData::*member, const Value& value);

  std::string guid_;
};
