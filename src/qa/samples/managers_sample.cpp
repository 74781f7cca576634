/*
 * Lets a tester try the managers that Glim hands out, with a short handler for each action.
 * OnStart subscribes to news of video ads and OnDisable unsubscribes; in between, OnVideoAvaible
 * keeps the button and its title in step. Two adaptive sounds replace one another through the ids
 * kept in adaptiveAudio01 and adaptiveAudio02, and the requests for video ads and interstitials
 * are shared with Samples::test. Managers are looked up at each use and not kept.
 */
#include "qa/samples/managers_sample.h"

#include "engine/core/format.h"
#include "engine/host/application.h"
#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "foundation/http/reward_response.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/rating/rate_me_manager.h"
#include "monetization/share/share_manager.h"
#include "online/firebase/firebase_manager.h"
#include "online/notifications/notification_manager.h"
#include "qa/overlays/pointer_input.h"
#include "qa/samples/ads_sample.h"
#include "shell/audio/tool_audio_manager.h"
#include "shell/rewards/particle_controller.h"

using engine::Log;

void ManagersTest::Describe(engine::Type<ManagersTest>& type) {
  using T = ManagersTest;
  type.Field("videoAdButton", &T::videoAdButton)
      .Field("videoAdTitle", &T::videoAdTitle)
      .Field("purchaseButton01", &T::purchaseButton01)
      .Field("purchaseButton02", &T::purchaseButton02)
      .Field("purchaseButton03", &T::purchaseButton03)
      .Field("subscriptionButton", &T::subscriptionButton)
      .Field("surveyButton", &T::surveyButton)
      .Field("hotSurveyTag", &T::hotSurveyTag)
      .Field("targetSprite", &T::targetSprite);
  type.Operation("OnVideoAvaible", &T::OnVideoAvaible)
      .Operation("ShowVideoAd", &T::ShowVideoAd)
      .Operation("ShowInterstitial", &T::ShowInterstitial)
      .Operation("ShowOfferwall", &T::ShowOfferwall)
      .Operation("CallRateMePopup", &T::CallRateMePopup)
      .Operation("CallNotification", &T::CallNotification)
      .Operation("TakeScreenshoot", &T::TakeScreenshoot)
      .Operation("TakePortionShoot", &T::TakePortionShoot)
      .Operation("TakeSecondCameraShoot", &T::TakeSecondCameraShoot)
      .Operation("PlayBGM", &T::PlayBGM)
      .Operation("StopAll", &T::StopAll)
      .Operation("PlayAdaptiveSoundOne", &T::PlayAdaptiveSoundOne)
      .Operation("PlayAdaptiveTwo", &T::PlayAdaptiveTwo)
      .Operation("OpenSimpleAlert", &T::OpenSimpleAlert)
      .Operation("OpenAlertByName", &T::OpenAlertByName)
      .Operation("OpenGeneralPopup", &T::OpenGeneralPopup)
      .Operation("GetCountry", &T::GetCountry)
      .Operation("OpenConfirmAlert", &T::OpenConfirmAlert)
      .Operation("OnPasswordSuccess", &T::OnPasswordSuccess)
      .Operation("OnPasswordError", &T::OnPasswordError)
      .Operation("LogLoginEvent", &T::LogLoginEvent)
      .Operation("TestSpawnParticles", &T::TestSpawnParticles)
      .Operation("TestPointers", &T::TestPointers)
      .Operation("LogFirEvent", &T::LogFirEvent)
      .Operation("TestSaveManagerOnItem", &T::TestSaveManagerOnItem);
}

void ManagersTest::OnStart() {
  // Both references have to be set, as this block touches the button and the title. In the editor
  // they keep what the scene gave them until the first event.
  if (!engine::Application::IsEditor() && videoAdButton && videoAdTitle) {
    videoAdButton->interactable = false;
    ShowAvailability(Glim::Ads()->IsAdAvaible());
  }
  // Zero means that neither sound has been started yet, and is what the first PlayAdaptive passes
  // as the sound to replace.
  adaptiveAudio01 = adaptiveAudio02 = 0;
  Glim::Ads()->onVideoAdAvaible.Add(this, &ManagersTest::OnVideoAvaible);
  Log("{}Play Music", Name());
}

void ManagersTest::OnDisable() {
  // The ads manager may already be gone when the component is switched off, so it is tested first.
  // A listener left behind would go on being called for a component that is off.
  if (const auto ads = Glim::Ads()) ads->onVideoAdAvaible.Remove(this, &ManagersTest::OnVideoAvaible);
}

void ManagersTest::OnVideoAvaible(bool available) {
  // The button is optional in the scene, and without it there is nothing to update.
  if (!videoAdButton) return;
  videoAdButton->interactable = available;
  ShowAvailability(available);
}

void ManagersTest::ShowAvailability(bool available) {
  videoAdTitle->text = "Reward Avaible : " + engine::ToText(available);
}

// The sample's static methods do the work, so no test component has to be in the scene, and the
// outcome appears in the log.
void ManagersTest::ShowVideoAd(const std::string& placement) { Samples::test::ShowRewardedVideo(placement); }
void ManagersTest::ShowInterstitial() { Samples::test::LoadInterstitial(); }
void ManagersTest::ShowOfferwall() { Glim::Ads()->ShowOfferwall({}); }

void ManagersTest::CallRateMePopup() { Glim::RateMe()->AskForReviewNow(); }

void ManagersTest::CallNotification() {
  Glim::Notifications()->CreateNotification(30, "Custom Notification 01", "Glim", "daily_notify");
}

void ManagersTest::TakeScreenshoot() { Glim::Share()->TakeFullScreenshoot(); }
void ManagersTest::TakePortionShoot() { Glim::Share()->TakeRectTransformScreenshoot(); }
void ManagersTest::TakeSecondCameraShoot() { Glim::Share()->TakeSecondCameraScreenshoot(); }

void ManagersTest::PlayBGM(const std::string& name) { Glim::AudioManager()->PlaySoundOneShotByName(name); }
void ManagersTest::StopAll() { Glim::AudioManager()->StopMusic(); }

void ManagersTest::PlayAdaptiveSoundOne() {
  StartRoutine(PlayAdaptive("Adaptive01", adaptiveAudio02, &ManagersTest::adaptiveAudio01));
}

void ManagersTest::PlayAdaptiveTwo() {
  StartRoutine(PlayAdaptive("Adaptive02", adaptiveAudio01, &ManagersTest::adaptiveAudio02));
}

// The sound to replace is fixed at the click, while the new id is read only after the wait and
// goes into the member that `started` points to. Say the first sound gets id 7: adaptiveAudio01
// becomes 7, and PlayAdaptiveTwo then passes 7 as `replaced` and stores its own id in
// adaptiveAudio02. `name` is taken by value because the routine goes on after the caller's
// temporary string is gone.
engine::Routine ManagersTest::PlayAdaptive(std::string name, std::uint64_t replaced,
                                           std::uint64_t ManagersTest::*started) {
  const auto request = Glim::AudioManager()->PlayAdaptiveSound(name, replaced);
  co_await request;
  this->*started = request->Id();
}

void ManagersTest::OnPasswordSuccess(const Glimmerbark::Http::RewardResponse& reply) {
  // Only the first bundle is logged. The reply must hold one: value() throws when the list is
  // missing, and at(0) when it is empty.
  const auto& first = reply.bundles.value().at(0);
  Log("Success : {}", first.reward_name);
  Log("Quantity : {}", first.quantity);
  Log("Message : {}", engine::Excerpt(first.reply));
}

void ManagersTest::OnPasswordError() { Log("Password Error"); }

void ManagersTest::LogLoginEvent() {
  // A click before analytics is ready sends nothing, and the event is not kept for later.
  if (FirebaseManager::AnalyticsInitialized()) FirebaseManager::EventLogin();
}

void ManagersTest::TestSpawnParticles() {
  // The origin lies one unit further along z: for an object at (2, 3, 0) the particles start at
  // (2, 3, 1).
  const engine::Vec3 origin = GetTransform().Position() + engine::Vec3(0, 0, 1);
  Glim::GetParticleController()->SpawnBunch(10, origin, targetSprite,
                                            Glim::ParticleController::eParticleTarget::coins, 0.05F);
}

void ManagersTest::TestPointers(bool status) { PointerInput::SetActive(status, false); }
