/*
 * Decides when to ask for a rating, shows the popup and records the answer. All state that
 * outlives a run is in the preferences: hours to wait, start of the wait, launches counted,
 * first-time flag, refusal and version rated. `OnCreate` counts the launch before `AskAtLaunch` or
 * `OnAppPause` can ask. `AskForReview` goes through `CanAskForReview` and `TakeDuePrompt`, which
 * use up the prompt, and then `ShowDialog` binds the buttons to the handlers that write the
 * answer. `AskForReviewNow` skips those checks.
 */
#include "monetization/rating/rate_me_manager.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "foundation/locator/glim.h"
#include "monetization/rating/out_app_message.h"
#include "monetization/rating/rate_me_ui.h"
#include "online/privacy/ccpa.h"
#include "shell/localization/localization.h"
#include "shell/popups/popup_navigation_controller.h"

namespace {

using engine::Application;
using engine::DateTime;
using engine::Preferences;
using Keys = RateMeManager::KeysCollection;

// Stands for a missing `ShowPromptAfter`. Zero would not do, since a wait of zero hours is a valid
// setting.
constexpr int kNeverPrompted = -1;

/// "1.4" of "1.4.2" and of "v1.4.2-beta"; empty when no two numbers are each followed by a dot.
std::string MajorAndMinor(std::string_view version) {
  constexpr std::string_view kDigits = "0123456789";
  const auto parts = engine::Split(version, ".");
  // "v1.4.2-beta" splits into "v1", "4" and "2-beta". Trimming the digits off the end of "v1"
  // leaves one letter, so the major number is what follows it, "1", and the minor is "4". The
  // bound asks for a third part, so a plain "1.4" gives an empty result.
  for (std::size_t i = 0; i + 2 < parts.size(); ++i) {
    const std::string major = parts[i].substr(engine::TrimEnd(parts[i], kDigits).size());
    const std::string& minor = parts[i + 1];
    if (!major.empty() && !minor.empty() && engine::Trim(minor, kDigits).empty())
      return fmt::format("{}.{}", major, minor);
  }
  return {};
}

// Starts the wait that `HoursWaited` measures. UTC keeps a change of time zone from altering its
// length.
void RestartWait() {
  Preferences::SetString(Keys::LastPromptShown, DateTime::UtcNow().ToString(engine::Culture::Invariant()));
}

/// A wait whose start cannot be read starts now.
int HoursWaited() {
  const auto start = DateTime::TryParse(Preferences::GetString(Keys::LastPromptShown));
  if (!start) RestartWait();
  // Part hours are dropped: after 1 hour 59 minutes this gives 1, which is still short of a wait
  // of 2.
  return start ? int((DateTime::UtcNow() - *start).TotalHours()) : 0;
}

bool WantsNoPrompts() { return Preferences::GetInt(Keys::DontShow) == 1; }

}  // namespace

void RateMeManager::Settings::Describe(engine::Type<Settings>& type) {
  type.Field("showFirstPromptAfterHours", &Settings::showFirstPromptAfterHours)
      .Field("successivePromptAfterHours", &Settings::successivePromptAfterHours)
      .Field("successivePromptAfterLaunches", &Settings::successivePromptAfterLaunches);
}

void RateMeManager::Describe(engine::Type<RateMeManager>& type) {
  type.Field("settings", &RateMeManager::settings)
      .Field("hasCustomProjectBehaviour", &RateMeManager::hasCustomProjectBehaviour_)
      .Field("rateMePopupName", &RateMeManager::rateMePopupName)
      .Field("outAppPopupRoute", &RateMeManager::outAppPopupRoute)
      .Field("outAppMessage", &RateMeManager::outAppMessage)
      .Operation("AskForReview", &RateMeManager::AskForReview)
      .Operation("AskForReviewNow", &RateMeManager::AskForReviewNow)
      .Operation("AskForNextReview", &RateMeManager::AskForNextReview);
}

void RateMeManager::OnCreate() {
  rateMeUI_ = engine::FindComponent<RateMeUI>(engine::Inactive::Include);
  if (!rateMeUI_) engine::LogError("There's no RateMeUI popup in the main canvas.");
  MarkIfLaunchIsFirstTime();
  RecordAppLaunch();
}

void RateMeManager::MarkIfLaunchIsFirstTime() {
  // `TakeDuePrompt` stores `ShowPromptAfter` when it first runs, so on later launches the old flag
  // has to carry over. It stays 1 until a prompt has been taken.
  const bool neverPrompted = Preferences::GetInt(Keys::ShowPromptAfter, kNeverPrompted) == kNeverPrompted;
  Preferences::SetInt(Keys::IsFirstTimeLaunch, neverPrompted || IsFirstTimeLaunch());
}

void RateMeManager::RecordAppLaunch() {
  Preferences::SetInt(Keys::AppUsageCount, GetAppUsageCount() + 1);
  Preferences::Save();
}

engine::Routine RateMeManager::AskAtLaunch() {
  // Waits until the first frame is over, so the dialog does not open in the middle of the start
  // step.
  co_await engine::EndOfFrame{};
  if (!hasCustomProjectBehaviour_) AskForReview();
}

void RateMeManager::OnAppPause(bool paused) {
  if (!paused && !hasCustomProjectBehaviour_) AskForReview();
}

void RateMeManager::AskForReview() {
  if (CanAskForReview()) ShowDialog();
}

void RateMeManager::AskForNextReview() {
  if (!WantsNoPrompts()) ShowDialog();
}

// `TakeDuePrompt` has to come last: it resets the counters when it says yes, and the short circuit
// keeps a refused or already rated version from using up a prompt.
bool RateMeManager::CanAskForReview() {
  // "Don't show again" holds for good; a rating holds until the major or minor number changes.
  const bool due = !WantsNoPrompts() && !AreCurrentAndPreviousMayorVersionEquals() && TakeDuePrompt();
  Preferences::Save();
  return due;
}

bool RateMeManager::TakeDuePrompt() {
  // The first check ever starts the wait, so with a setting of 2 hours it gets 0 from
  // `HoursWaited` and returns false below.
  if (Preferences::GetInt(Keys::ShowPromptAfter, kNeverPrompted) == kNeverPrompted) {
    Preferences::SetInt(Keys::ShowPromptAfter, settings.showFirstPromptAfterHours);
    RestartWait();
  }
  if (HoursWaited() < Preferences::GetInt(Keys::ShowPromptAfter)) return false;
  // With a setting of 5, launches 1 to 5 since the last prompt are refused and the sixth passes.
  // The first prompt needs no launches, just the hours.
  if (!IsFirstTimeLaunch() && GetAppUsageCount() <= settings.successivePromptAfterLaunches) return false;
  // From here on the launch count applies as well. The stored hours stay as they are, so a prompt
  // that is merely dismissed is followed by the same wait again.
  Preferences::SetInt(Keys::IsFirstTimeLaunch, 0);
  Preferences::SetInt(Keys::AppUsageCount, 0);
  RestartWait();
  return true;
}

bool RateMeManager::IsFirstTimeLaunch() const { return Preferences::GetInt(Keys::IsFirstTimeLaunch) == 1; }

int RateMeManager::GetAppUsageCount() const { return Preferences::GetInt(Keys::AppUsageCount); }

// A rating of 1.4.2 still holds for 1.4.9 but not for 1.5.0. With no rating stored the answer is
// false, so the prompt stays possible.
bool RateMeManager::AreCurrentAndPreviousMayorVersionEquals() const {
  const std::string rated = Preferences::GetString(Keys::LastVersionRated);
  return !rated.empty() && MajorAndMinor(rated) == MajorAndMinor(Application::Version());
}

void RateMeManager::ShowDialog() {
  rateMeUI_ = Glim::PopUp()->GetPopup<RateMeUI>(rateMePopupName);
  if (!rateMeUI_) return;
  // All three are needed: a minor, a template and a text. Otherwise the rate button goes straight
  // to the store.
  const bool warns = CCPA::isMinor() && !outAppPopupRoute.empty() && !outAppMessage.empty();
  Bind(rateMeUI_->RemindMeLaterButton(), &RateMeManager::OnRemindMeLaterButtonPress);
  Bind(rateMeUI_->RateItButton(),
       warns ? &RateMeManager::RateWithWarning : &RateMeManager::OnRateItButtonPress);
  Bind(rateMeUI_->DontShowAgainButton(), &RateMeManager::DontShowAgainButtonPress);
  Bind(rateMeUI_->LeaveFeedback(), &RateMeManager::OnRateItButtonPress);
  rateMeUI_->SetOnAccept({this, &RateMeManager::Dismiss});
  rateMeUI_->SetonClose({this, &RateMeManager::Dismiss});
  Glim::PopUp()->PushNavigationItem(rateMeUI_);
}

void RateMeManager::Bind(engine::Ref<engine::Button> button, void (RateMeManager::*handler)()) {
  if (!button) return;
  // The dialog can be shown many times with the same buttons. Without this, handlers would pile
  // up, and one press would pop several popups.
  button->onClick.RemoveAllOf(this);
  button->onClick.Add(this, handler);
}

void RateMeManager::Dismiss() { Glim::PopUp()->PopNavigationItem(); }

void RateMeManager::OnRemindMeLaterButtonPress() {
  // Sets just the length of the next wait. Its start was written by `TakeDuePrompt` if that led to
  // this dialog.
  Preferences::SetInt(Keys::ShowPromptAfter, settings.successivePromptAfterHours);
  Glim::PopUp()->PopNavigationItem();
}

void RateMeManager::OnRateItButtonPress() {
  // The press itself counts as the rating; what the player then does in the store is not known
  // here.
  Preferences::SetString(Keys::LastVersionRated, Application::Version());
  Glim::PopUp()->PopNavigationItem();
  Application::OpenUrl("market://details?id=" + Application::Identifier());
}

void RateMeManager::RateWithWarning() {
  const auto original = engine::Assets::Load<engine::SceneObject>(outAppPopupRoute);
  // Without a usable template the player goes to the store unwarned.
  if (!original || !original->GetComponent<OutAppMessage>()) return OnRateItButtonPress();
  const auto warning = engine::Instantiate(original);
  // The copy is filled before it is activated. The rating popup stays open beneath it: accepting
  // pops that popup through `OnRateItButtonPress`, while cancelling leaves it there with no
  // version recorded.
  warning->GetComponent<OutAppMessage>()->SetMessageSimple(Lexiwell::Localization::Get(outAppMessage),
                                                           {this, &RateMeManager::OnRateItButtonPress}, "");
  warning->SetActive(true);
}

void RateMeManager::DontShowAgainButtonPress() {
  // Blocks `AskForReview` and `AskForNextReview` from now on, but not `AskForReviewNow`.
  Preferences::SetInt(Keys::DontShow, 1);
  if (rateMeUI_) Glim::PopUp()->PopNavigationItem();
}
