/*
 * Stores the id of the wait activity and an end flag as one JSON record, while the time window
 * itself is put on the activity's own appear range. ActivityData() joins the two with the current
 * time to tell whether the activity is in force, and EndOverwrite() and LeftWaitTime() build on
 * its answer.
 */
#include "narrative/scenes/overwritten_wait_activity.h"

#include "foundation/clock/n_time_manager.h"
#include "foundation/save/persistent_variable.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/activities/n_activity_database.h"
#include "narrative/gates/stored_record.h"

using engine::DateTime;
using engine::TimeSpan;
using Glimmerbark::TimeManager::NTimeManager;
using WaitActivity = NSceneController::RuntimeData::OverwrittenWaitActivity;

namespace {

const PersistentVariable<std::string> OverwrittenWaitActivityData("13c909a4-f0b4-4aae-a309-578f4bbc4972",
                                                                  "Activities", "OverwrittenWaitActivity");

TimeSpan TimeLeftFor(const NActivityData& activity) {
  const DateTime end = activity.ExclusionDependencies().AppearDateRange().EndDate();
  // A window that ended five minutes ago gives zero, not minus five minutes.
  return std::max(TimeSpan::Zero(), end - NTimeManager::CurrentTime());
}

}  // namespace

bool WaitActivity::Overwrite(int id, TimeSpan durationFromNow) {
  const DateTime now = NTimeManager::CurrentTime();
  return Overwrite(id, now, now + durationFromNow);
}

bool WaitActivity::Overwrite(int id, DateTime startDate, DateTime endDate) {
  const auto activity = NActivityDatabase::GetActivityById(id);
  if (!activity || activity->ExclusionDependencies().AppearModeType() != ActivityAppearMode::OnlyShowThis) {
    engine::LogError(
        "Activity {0} doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait "
        "activity.",
        id);
    return false;
  }
  // Nothing is changed before this point, so a refused id leaves the earlier record as it was.
  activity->ExclusionDependencies().SetAppearDateRange({startDate, endDate});
  SetSavedData({id, false});
  return true;
}

void WaitActivity::EndOverwrite() {
  // Not a removal: with ten minutes left, the activity stays in force for those ten minutes.
  if (const auto activity = ActivityData()) SetSavedData({activity->Id(), true});
}

void WaitActivity::ResetData() { OverwrittenWaitActivityData.SetValue(""); }

engine::Ref<NActivityData> WaitActivity::ActivityData() {
  const auto saved = SavedData();
  const auto activity = saved ? NActivityDatabase::GetActivityById(saved->id) : nullptr;
  // Without the end flag it stays in force even after its window; with the flag, only while time
  // is left. An unknown id counts as none.
  return activity && (!saved->end || TimeLeftFor(*activity) > TimeSpan::Zero()) ? activity : nullptr;
}

TimeSpan WaitActivity::LeftWaitTime() {
  // Zero can mean that none is in force, or that one has outlasted its window without being ended.
  const auto activity = ActivityData();
  return activity ? TimeLeftFor(*activity) : TimeSpan::Zero();
}

std::optional<WaitActivity::Data> WaitActivity::SavedData() {
  return ReadStoredRecord<Data>(OverwrittenWaitActivityData.Value());
}

void WaitActivity::SetSavedData(Data data) { OverwrittenWaitActivityData.SetValue(engine::ToJson(data)); }
