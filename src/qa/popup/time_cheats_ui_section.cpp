/*
 * Shifts the game clock by the days and hours typed, and writes two clocks to the labels on each
 * frame: that of OstrelTime and the shifted one of NTimeManager. The shift itself is kept in
 * NTimeManager, not in the page. Starting the page and the reset button both set it to zero.
 */
#include "qa/popup/time_cheats_ui_section.h"

#include "engine/core/format.h"
#include "engine/core/number_parse.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/clock/ostrel_time.h"
#include "qa/snapshots/snapshot_hub.h"

namespace {

using engine::TimeSpan;
using Glimmerbark::TimeManager::NTimeManager;

// An empty field counts as 0, so it is enough to fill in the days or the hours alone.
int NumberIn(const engine::InputField& field) {
  return field.Text().empty() ? 0 : engine::ParseNumber<int>(field.Text());
}

}  // namespace

void TimeCheatsUISection::Describe(engine::Type<TimeCheatsUISection>& type) {
  using Page = TimeCheatsUISection;
  type.Base<CheatsUISection>()
      .Field("currentTimeText", &Page::currentTimeText)
      .Field("overwrittenTimeText", &Page::overwrittenTimeText)
      .Field("daysInputField", &Page::daysInputField)
      .Field("hoursInputField", &Page::hoursInputField)
      .Field("overwriteTimeButton", &Page::overwriteTimeButton)
      .Field("resetTimeButton", &Page::resetTimeButton)
      .Field("reloadSceneButton", &Page::reloadSceneButton);
}

void TimeCheatsUISection::OnCreate() {
  CheatsUISection::OnCreate();
  overwriteTimeButton->onClick.Add(this, &TimeCheatsUISection::OnOverwriteHoursButtonClick);
  resetTimeButton->onClick.Add(this, &TimeCheatsUISection::OnResetTimeButtonClick);
  reloadSceneButton->onClick.Add(this, &TimeCheatsUISection::OnReloadSceneButtonClick);
}

void TimeCheatsUISection::OnStart() { NTimeManager::OverwriteCurrentTime(TimeSpan()); }

void TimeCheatsUISection::OnFrame() {
  // The hour is written on a 12-hour clock, so 15:05 reads 03:05 with the afternoon mark after it.
  currentTimeText->text = engine::Format("Current: {0:dd/MM/yyyy hh:mm tt}", OstrelTime::Now());
  overwrittenTimeText->text =
      engine::Format("Overwritten: {0:dd/MM/yyyy hh:mm tt}", NTimeManager::CurrentTime());
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
  // The two fields add up: 1 day and 12 hours make a shift of 36 hours.
  const TimeSpan offset =
      TimeSpan::FromDays(NumberIn(*daysInputField)) + TimeSpan::FromHours(NumberIn(*hoursInputField));
  // The shift in force is taken off first, so a new one replaces it instead of adding to it: with
  // 2 hours in force and 5 typed, the result is 5, not 7.
  const engine::DateTime unshifted = NTimeManager::CurrentTime() - NTimeManager::OverwrittenTime();
  // Going by way of the date refuses a shift at which every later reading of the clock would throw.
  NTimeManager::OverwriteCurrentTime((unshifted + offset) - unshifted);
  NotifyResult("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
  NTimeManager::OverwriteCurrentTime(TimeSpan());
  NotifyResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() {
  NotifyResult("Scene Reloaded");
  SnapshotHub::ReloadScene();
}
