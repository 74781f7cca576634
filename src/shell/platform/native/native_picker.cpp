#include "shell/platform/native/native_picker.h"

#include "engine/core/date_time.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"

namespace {

enum DateWheel { kYear, kMonth, kDay };

}  // namespace

void NativePicker::Describe(engine::Type<NativePicker>& type) {
  type.Base<NativeDialog>().Field("columns", &NativePicker::columns_);
}

void NativePicker::PickDate(int year, int month, int day, engine::Callback<int, int, int> picked) {
  NativePicker& picker = Create({{year, 1, 9999}, {month, 1, 12}, {day, 1, 31}});
  picker.Ask("Year, month and day", {&picker, [&wheels = picker.wheels_, picked = std::move(picked)] {
                                       picked(wheels[kYear].value, wheels[kMonth].value, wheels[kDay].value);
                                     }});
}

void NativePicker::PickTime(int hour, int minute, engine::Callback<int, int> picked) {
  NativePicker& picker = Create({{hour, 0, 23}, {minute, 0, 59}});
  picker.Ask("Hour and minute", {&picker, [&wheels = picker.wheels_, picked = std::move(picked)] {
                                   picked(wheels[0].value, wheels[1].value);
                                 }});
}

NativePicker& NativePicker::Create(std::vector<Wheel> wheels) {
  NativePicker& picker = *engine::Instantiate(engine::Assets::Load<NativePicker>("native/picker"));
  picker.wheels_ = std::move(wheels);
  return picker;
}

void NativePicker::Ask(const std::string& title, engine::Callback<> accepted) {
  for (size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->GetObject().SetActive(i < wheels_.size());
    columns_[i]->Find("Up")->GetComponent<engine::Button>()->onClick.Add(this, [this, i] { Turn(i, 1); });
    columns_[i]->Find("Down")->GetComponent<engine::Button>()->onClick.Add(this, [this, i] { Turn(i, -1); });
  }
  Refresh();
  Open(title, {}, {{"Ok", std::move(accepted)}, {"Cancel"}});
}

void NativePicker::Turn(size_t wheel, int steps) {
  auto& [value, lowest, highest] = wheels_[wheel];
  value += steps;
  value = value > highest ? lowest : value < lowest ? highest : value;
  Refresh();
}

void NativePicker::Refresh() {
  for (size_t i = 0; i < wheels_.size(); ++i) {
    Wheel& wheel = wheels_[i];
    if (i == kDay) wheel.highest = engine::DateTime::DaysInMonth(wheels_[kYear].value, wheels_[kMonth].value);
    wheel.value = std::clamp(wheel.value, wheel.lowest, wheel.highest);
    columns_[i]->Find("Value")->GetComponent<engine::Label>()->text = fmt::format("{:02}", wheel.value);
  }
}
