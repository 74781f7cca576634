/*
 * Keeps an interstitial loaded and shows it on request. Loading begins once the mediation is up,
 * and starts again after each close and, with a growing wait, after each failure. Listeners learn
 * of the end of an ad through one event, whose argument tells a normal close from a failure. The
 * screen orientation is put back in both cases.
 */
#include "monetization/mediation/level_play_interstitial_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/keys/keys_file.h"
#include "monetization/mediation/level_play_ads.h"
#include "services/ads/ad_mediation.h"

using engine::Log;
using services::AdMediation;

void LevelPlayInterstitialManager::OnEnable() {
  LevelPlayAds::OnLevelPlayInitialized.Add(this, &LevelPlayInterstitialManager::Load);
  // When the service is already up, the event added above may have passed, as for a manager made
  // in a reloaded scene, so loading starts at once.
  if (LevelPlayAds::Initialized()) Load();
}

void LevelPlayInterstitialManager::OnDisable() {
  LevelPlayAds::OnLevelPlayInitialized.RemoveAllOf(this);
  if (interstitialAd_) interstitialAd_->RemoveListenersOf(this);
}

// Makes a new ad object and attaches its listeners before the first load. Later loads go through
// `LoadInterstitial`, which uses the same object and so does not attach them twice.
void LevelPlayInterstitialManager::Load() {
  using Self = LevelPlayInterstitialManager;
  interstitialAd_ = services::Get<AdMediation>().CreateAd(
      services::AdFormat::Interstitial, VeziRivezurev::KeysFile::LevelPlay_Interstitial_AdUnit_Android());
  interstitialAd_->loaded.Add(this, &Self::OnLoaded);
  interstitialAd_->loadFailed.Add(this, &Self::OnFailed);
  interstitialAd_->displayed.Add(this, &Self::OnDisplayed);
  interstitialAd_->displayFailed.Add(this, &Self::OnFailed);
  interstitialAd_->clicked.Add(this, &Self::OnClicked);
  interstitialAd_->closed.Add(this, &Self::OnClosed);
  interstitialAd_->Load();
}

bool LevelPlayInterstitialManager::IsReady() const { return interstitialAd_ && interstitialAd_->IsReady(); }

void LevelPlayInterstitialManager::LoadInterstitial() {
  Log("{}, LoadInterstitial", LogName());
  if (interstitialAd_) interstitialAd_->Load();
}

void LevelPlayInterstitialManager::ShowInterstitial(const std::string& placement) {
  // The cap of the placement is only logged; whether the ad is ready is what decides. When it is
  // not ready, nothing is shown and no event is raised here.
  Log("Interstitial is ready: {0} and Interstitial placement is capped: {1}  ShowInsterstitial",
      engine::ToText(IsReady()), engine::ToText(services::Get<AdMediation>().IsCapped(placement)));
  if (IsReady()) interstitialAd_->Show(placement);
}

void LevelPlayInterstitialManager::OnLoaded(const services::AdInfo& info) {
  Log("[LevelPlayInterstitialManager] : {}", info.ToString());
  // Sets the wait back after a success: failures that had reached 8 seconds begin at 2 again.
  timeoutInterstitial_ = 1;
  onInterstitialLoaded.Invoke();
}

// Serves failed loads and failed displays alike. So `onInterstitialClosed` may come with false
// without any ad having been opened, and listeners must not count on an earlier
// `onInterstitialOpened`.
void LevelPlayInterstitialManager::OnFailed(const services::AdError& error) {
  engine::LogError("[LevelPlayInterstitialManager] : {0} {1}", error.code, error.message);
  onInterstitialClosed.Invoke(false);
  RestoreOrientation();
  StartRoutine(Retry());
}

engine::Routine LevelPlayInterstitialManager::Retry() {
  // Doubled before the wait: from 1 the waits are 2, 4 and 8 seconds. They are real seconds, so
  // they pass even while the game's time is stopped.
  timeoutInterstitial_ *= 2;
  co_await engine::RealSeconds{timeoutInterstitial_};
  LoadInterstitial();
}

void LevelPlayInterstitialManager::OnDisplayed() {
  Log("InterstitialAdShowSucceededEvent");
  onInterstitialOpened.Invoke();
}

void LevelPlayInterstitialManager::OnClicked() {
  Log("InterstitialAdClickedEvent");
  onInterstitialClicEvent.Invoke();
}

void LevelPlayInterstitialManager::OnClosed() {
  Log("InterstitialAdClosedEvent");
  // The next ad is requested before the listeners are told, so its loading does not wait for what
  // they do.
  LoadInterstitial();
  onInterstitialClosed.Invoke(true);
  RestoreOrientation();
}
