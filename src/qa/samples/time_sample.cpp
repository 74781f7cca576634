/*
 * Runs a timer whose due date is kept in the preferences, and prints what the clock's
 * configuration says about the day. `SetTimer` stores the date and schedules the task, `OnStart`
 * schedules it again from the stored date, and `OnTimeUp` deletes it, so the key exists only while
 * a timer is pending.
 */
#include "qa/samples/time_sample.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "engine/text/label.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/clock/time_configuration.h"
#include "foundation/locator/glim.h"

using engine::DateTime;
using engine::EnumName;
using engine::Preferences;
using Glimmerbark::TimeManager::NTimeManager;

void TimeTest::Describe(engine::Type<TimeTest>& type) {
  using T = TimeTest;
  type.Field("feedback", &T::feedback)
      .Field("prefKey", &T::prefKey)
      .Operation("SetTimer", &T::SetTimer)
      .Operation("OnTimeUp", &T::OnTimeUp)
      .Operation("GetPeriodNameByBlock", &T::GetPeriodNameByBlock)
      .Operation("GetTotalDays", &T::GetTotalDays)
      .Operation("GetArrangedInfo", &T::GetArrangedInfo)
      .Operation("GetCurrentBlock", &T::GetCurrentBlock)
      .Operation("GetTotalBlockByPeriod", &T::GetTotalBlockByPeriod);
}

void TimeTest::OnStart() {
  // Takes up the stored due date, not a new delay. A timer set at 10:00:00 is due at 10:00:05, and
  // a restart at 10:00:03 schedules it for 10:00:05 again.
  if (Preferences::HasKey(prefKey)) Schedule(DateTime::Parse(Preferences::GetString(prefKey)));
}

void TimeTest::SetTimer() {
  const DateTime date = DateTime::Now().AddSeconds(5);
  // Is written before the task is scheduled, so that `OnTimeUp` finds the key to delete however
  // soon it runs.
  Preferences::SetString(prefKey, date.ToString());
  Schedule(date);
}

void TimeTest::Schedule(DateTime date) {
  Glim::TimeManager()->ScheduleNewTask({this, &TimeTest::OnTimeUp}, date);
}

void TimeTest::OnTimeUp() {
  if (feedback) feedback->text = "Time Up";
  Preferences::DeleteKey(prefKey);
}

void TimeTest::GetPeriodNameByBlock(int i) {
  feedback->text = EnumName(NTimeManager::Config()->GetPeriobByBlockIndex(i));
}

void TimeTest::GetTotalDays() { feedback->text = std::to_string(NTimeManager::Config()->dayLenght()); }

void TimeTest::GetArrangedInfo() {
  for (const auto& entry : NTimeManager::Config()->GetArrangedTimeDay())
    engine::Log(EnumName(entry.ownerPeriod));
}

void TimeTest::GetCurrentBlock() {
  // Is read once, so the number and the period name logged below belong to the same block.
  const int block = NTimeManager::Config()->GetCurrentTimePeriod(NTimeManager::CurrentTime());
  engine::Log("Curernt Block : {}", block);
  engine::Log("Curren Period Name : {}", EnumName(NTimeManager::Config()->GetPeriobByBlockIndex(block)));
}
