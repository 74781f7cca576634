/*
 * Writes the game clock and its offset into up to two labels at each fixed step, and turns a typed
 * number of hours into a new offset. The offset lives in NTimeManager, not here, so the labels
 * follow changes made elsewhere too.
 */
#include "qa/overlays/time_debug.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/text/label.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/clock/n_time_manager.h"

using Glimmerbark::TimeManager::NTimeManager;

namespace {

std::string ClockText() {
  const engine::TimeSpan offset = NTimeManager::OverwrittenTime();
  return engine::Format("{0:yyyy/MM/dd HH:mm:ss} ({1}{2})", NTimeManager::CurrentTime(),
                        offset.Hours() > 0 ? "+" : "", offset);
}

/// Beyond the calendar's ends, every later reading of the clock would throw.
bool StaysInCalendar(int hours) {
  // The offset in force is taken off first, so the limits are measured from the unshifted time.
  // With an offset of 5 hours and a clock at 17:00, they count from 12:00.
  const auto now = NTimeManager::CurrentTime() - NTimeManager::OverwrittenTime();
  return hours > (engine::DateTime::MinValue() - now).TotalHours() &&
         hours < (engine::DateTime::MaxValue() - now).TotalHours();
}

}  // namespace

void TimeDebug::Describe(engine::Type<TimeDebug>& type) {
  type.Field("DateTimeUI", &TimeDebug::DateTimeUI)
      .Field("DateTime", &TimeDebug::DateTime)
      .Field("OverwritenHours", &TimeDebug::OverwritenHours)
      .Field("checkTimer", &TimeDebug::checkTimer)
      .Operation("OverwriteHours", &TimeDebug::OverwriteHours)
      .Operation("ShowTimer", &TimeDebug::ShowTimer);
}

void TimeDebug::OnEnable() {
  if (!checkTimer || !DateTimeUI) return;
  // The toggle takes over the label's state before the listener is added, so this first setting
  // does not call ShowTimer.
  checkTimer->SetIsOn(DateTimeUI->GetObject().ActiveSelf());
  checkTimer->onValueChanged.Add(this, &TimeDebug::ShowTimer);
}

void TimeDebug::OnFixedStep() {
  for (const auto label : {DateTimeUI, DateTime}) {
    // Hidden labels are skipped; one that is shown again gets its text at the next step.
    if (label && label->IsActiveAndEnabled()) label->text = ClockText();
  }
}

void TimeDebug::ShowTimer(bool shown) {
  if (DateTimeUI) DateTimeUI->GetObject().SetActive(shown);
}

void TimeDebug::OverwriteHours() {
  if (!OverwritenHours) return;
  engine::Log(OverwritenHours->Text());
  const auto hours = engine::TryParseNumber<int>(OverwritenHours->Text());
  // The first test asks whether a number was read, not whether it is zero, so "0" passes and sets
  // the offset to zero. It must come first, because the second dereferences the result.
  if (!hours || !StaysInCalendar(*hours)) return;
  engine::Log("{}", *hours);
  NTimeManager::OverwriteCurrentTime(engine::TimeSpan(*hours, 0, 0));
}
