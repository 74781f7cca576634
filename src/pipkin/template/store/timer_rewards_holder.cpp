/*
 * Runs an offer that can be claimed again after a countdown. OnCreate restores the time of the
 * last claim from the save, OnFrame compares it with the clock to set the button and its label,
 * and a click starts the countdown anew.
 */
#include "pipkin/template/store/timer_rewards_holder.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "pipkin/core/transform_extensions.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/feedback/button_feedback.h"

namespace Pipkin {

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr float kNarrowestText = 270;
constexpr float kTextMargin = 5;
constexpr float kButtonMargin = 10;

}  // namespace

void TimerRewardsHolder::Describe(engine::Type<TimerRewardsHolder>& type) {
  type.Base<RewardsHolder>()
      .Field("saveID", &TimerRewardsHolder::saveID)
      .Field("button", &TimerRewardsHolder::button)
      .Field("timerText", &TimerRewardsHolder::timerText)
      .Field("timerDurationInMinutes", &TimerRewardsHolder::timerDurationInMinutes);
}

void TimerRewardsHolder::OnCreate() {
  InitializeComponents();
  save_ = SaveController::GetSaveObject<SimpleLongSave>("TimerProduct_" + saveID);
  // Leaves before the click handler is added, so OnButtonClicked can rely on save_.
  if (!save_ || IsAnyRewardDisabled()) return GetObject().SetActive(false);
  timerStartTime_ = DateTime::FromBinary(save_->Value());
  button->onClick.Add(this, &TimerRewardsHolder::OnButtonClicked);
}

void TimerRewardsHolder::OnFrame() {
  const TimeSpan remaining =
      TimeSpan::FromMinutes(timerDurationInMinutes) - (DateTime::Now() - timerStartTime_);
  // With a 5-minute timer, 2 minutes after a claim 3 remain and the button is off; a second past
  // the 5 minutes it is on.
  button->interactable = remaining < TimeSpan::Zero();
  if (button->interactable) {
    timerText->text = DEFAULT_BUTTON_TEXT;
  } else {
    ShowCountdown(remaining);
  }
}

void TimerRewardsHolder::ShowCountdown(TimeSpan remaining) {
  std::string text = FormatTimer(remaining);
  // Called each frame of the countdown, while the text changes once a second; measuring and
  // resizing wait for a change.
  if (text == timerText->text) return;
  timerText->text = std::move(text);
  // Measured after the text is set. A preferred width of 300 gives 305 and a button of 315; 200
  // gives 275 and 285.
  const float width = std::max(timerText->PreferredWidth(), kNarrowestText) + kTextMargin;
  SetWidth(*timerText, width);
  SetWidth(*button, width + kButtonMargin);
}

std::string TimerRewardsHolder::FormatTimer(TimeSpan span) {
  const int hours = static_cast<int>(span.TotalHours());
  return (hours > 0 ? fmt::format("{}:", hours) : "") +
         fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

void TimerRewardsHolder::OnButtonClicked() {
  PlayButtonFeedback();
  timerStartTime_ = DateTime::Now();
  save_->SetValue(timerStartTime_.ToBinary());
  ApplyRewards();
  SaveController::MarkAsSaveIsRequired();
}

}  // namespace Pipkin
