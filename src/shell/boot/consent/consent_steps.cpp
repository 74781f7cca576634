/*
 * Runs the prompts that stand between the boot animation and the game, one after another, as
 * routines of the splash screen. LoadPopups awaits each step in turn, and a step that does not
 * apply ends early, so the chain goes on. The steps share the setup asset, the stored preferences
 * and the progress bar. GameLoadRoutine awaits the chain in the boot scene, or
 * LoadSplashPopupsController does so in the next one.
 */
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "online/attribution/attribution_manager.h"
#include "online/privacy/ccpa.h"
#include "online/privacy/consent_controller.h"
#include "online/privacy/gdpr_pop_up.h"
#include "services/attribution/attribution.h"
#include "shell/boot/basic_setup_data.h"
#include "shell/boot/splash_screen_controller.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

using engine::Preferences;
using engine::Routine;

constexpr double kPollSeconds = 0.3;

}  // namespace

// The order matters: the age is settled before UMP and ATT, which both have a step that depends on
// whether the player is a minor. The animation's canvas goes last, after every prompt has closed.
Routine SplashScreenController::LoadPopups() {
  auto notice = GDPR();
  co_await notice;
  ShowProgress(0.25F, 0.55F);
  auto age = AgeGate();
  co_await age;
  ShowProgress(0.33F, 0.7F);
  auto form = UMP();
  co_await form;
  auto attribution = ATT();
  co_await attribution;
  ShowProgress(0.5F, 0.95F);
  auto promotion = CrossPromo();
  co_await promotion;
  engine::Destroy(canvasAnimation);
}

Routine SplashScreenController::GDPR() {
  const bool applies = IsInEurope() || engine::Application::IsEditor();
  if (!applies || Preferences::GetInt("HasShownGDPR") != 0 || !data || !data->GDPR) co_return;
  const auto notice = engine::Instantiate(data->GDPR->GetComponent<GDPRPopUp>(), GetTransform());
  firstTime = true;
  notice->SetGDPRStatus(true);
  while (notice->IsGDPROn()) {
    co_await engine::Seconds{kPollSeconds};
    ShowProgress(0.2F, 0.5F);
  }
  notice->GetObject().SetActive(false);
}

Routine SplashScreenController::AgeGate() {
  // A game for a global audience leaves here, since OnCreate has already stored an assumed age for
  // it.
  if (const int age = Preferences::GetInt(kAgeKey, kAgeNotAsked); age != kAgeNotAsked) {
    co_return Preferences::SetInt(kAgeKey, age);
  }
  if (!data || !data->NumericAgeGate) co_return;
  const auto gate = engine::Instantiate(data->NumericAgeGate, GetTransform());
  firstTime = true;
  co_await engine::Seconds{1};
  if (!gate) co_return;
  if (!HandsOverPopups()) ShowLogo(true);
  // The gate must be active before the wait, which would otherwise end at its first test.
  gate->SetActive(true);
  auto answer = WaitWhileActive(gate, 0.3F, 0.65F);
  co_await answer;
}

Routine SplashScreenController::UMP() {
  if (CCPA::isMinor()) co_return;
  ConsentController::SetDebugMode(false);
  auto consent = ConsentController::ShowConsentPopupCO();
  co_await consent;
}

Routine SplashScreenController::ATT() {
  if (!HandsOverPopups()) ShowLogo(true);
  services::Get<services::Attribution>().Initialize();
  AttributionManager::ApplyMinorGate();
  co_await engine::NextFrame{};
}

Routine SplashScreenController::ShowATT(engine::Ref<engine::SceneObject>) { co_await engine::NextFrame{}; }

// Due on every third count once the tutorial is finished. Without a handover, the first launch
// reads the default 1 and stores 2, and the second stores 3, so the third is the first that can be
// due: 3 % 3 is 0.
bool SplashScreenController::IsCrossPromoDue() {
  return Preferences::GetInt("TutorialFinished") == 1 && Preferences::GetInt("MySessions", 1) % 3 == 0;
}

Routine SplashScreenController::CrossPromo() {
  if (!IsCrossPromoDue()) co_return;
  co_await engine::Seconds{1};
  bool shown = false;
  // The flag stays false when no promotion hook is set or the hook declines, and then there is
  // nothing to wait for.
  engine::Guarded(Id(), [&] { shown = showFullscreenPromotion && showFullscreenPromotion(fullscreenpopup); });
  OnStartLoading.Invoke();
  if (shown && fullscreenpopup && fullscreenpopup->ChildCount() > 0) {
    auto closing = WaitWhileActive(fullscreenpopup->Child(0)->GetObject(), 0.6F, 1);
    co_await closing;
    splashTimeEnd = engine::Time::Now() - 0.5;
  }
  OnStartLoading.Invoke();
}

// A prompt counts as closed when it is switched off or destroyed, so both are tested on each
// round. The answer is noticed up to 0.3 seconds late, and the bar moves at the same pace.
Routine SplashScreenController::WaitWhileActive(engine::Ref<engine::SceneObject> prompt, float low,
                                                float high) {
  while (prompt && prompt->ActiveSelf()) {
    co_await engine::Seconds{kPollSeconds};
    ShowProgress(low, high);
  }
}

}  // namespace Glimmerbark::VeziRivezurev
