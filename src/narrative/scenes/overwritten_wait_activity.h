#pragma once

#include <optional>

#include "narrative/scenes/activity_stream.h"

/// The one activity that, while it is in force, is all that any scene change shows. It is read from the save
/// each time, so it follows a reset, a wipe and the clock.
class NSceneController::RuntimeData::OverwrittenWaitActivity {
 public:
  struct Data {
    static void Describe(engine::Type<Data>& type) { type.Field("id", &Data::id).Field("end", &Data::end); }

    int id = 0;
    bool end = false;
  };

  // False, with an error, unless the activity's appear mode is `OnlyShowThis`.
  static bool Overwrite(int id, engine::TimeSpan durationFromNow);
  static bool Overwrite(int id, engine::DateTime startDate, engine::DateTime endDate);
  /// Lets it lapse once its window is over.
  static void EndOverwrite();
  static void ResetData();

  /// None while there is none in force.
  static engine::Ref<NActivityData> ActivityData();
  static engine::TimeSpan LeftWaitTime();

  static std::optional<Data> SavedData();
  static void SetSavedData(Data data);
};
