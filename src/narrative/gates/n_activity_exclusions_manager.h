#pragma once

#include "narrative/activities/activity_list.h"

/// The activities that pass every gate, whatever their rules say. Each change is stored as a preference.
class NActivityExclusionsManager {
 public:
  static const ActivityList& ForcedToUnlockActivities() { return Forced(); }
  static void AddForcedActivity(engine::Ref<NActivityData> activity);
  static void RemoveForcedActivity(engine::Ref<NActivityData> activity);
  static void ClearForcedActivities();

  /// Leaves out the ids that the database no longer has.
  static ActivityList ReadStoredData();
  static void WriteStoredData();

 private:
  static ActivityList& Forced();
};
