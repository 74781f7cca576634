/*
 * Plays the part of an ad network with local screens: showing or closing one switches its scene
 * object on or off and reports that to the manager. The close and reward buttons, wired up in
 * Init, first answer the waiting callback and then go through the same Close as everything else.
 */
#include "pipkin/template/ads/providers/ad_dummy_controller.h"

#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "pipkin/template/ads/ads_manager.h"

namespace Pipkin {

void AdDummyController::Describe(engine::Type<AdDummyController>& type) {
  type.Field("bannerObject", &AdDummyController::bannerObject)
      .Field("interstitialObject", &AdDummyController::interstitialObject)
      .Field("rewardedVideoObject", &AdDummyController::rewardedVideoObject)
      .Field("interstitialCloseButton", &AdDummyController::interstitialCloseButton)
      .Field("rewardedVideoCloseButton", &AdDummyController::rewardedVideoCloseButton)
      .Field("rewardedVideoRewardButton", &AdDummyController::rewardedVideoRewardButton);
}

engine::Ref<AdDummyController> AdDummyController::CreateObject() {
  const auto overlay = engine::Instantiate(engine::Assets::Load<AdDummyController>("services/dummy_ads"));
  overlay->GetObject().SetName("[ADS DUMMY CANVAS]");
  engine::KeepAcrossScenes(overlay->GetObject());
  return overlay;
}

// Call this once per overlay, because each call adds the button listeners again. The edge is 1 for
// Top and 0 otherwise: Top gives anchors (0,1) to (1,1) with pivot (0.5,1), so the banner spans
// the full width and hangs from the top.
void AdDummyController::Init(const AdsSettings& settings) {
  const float edge = settings.dummyContainer.bannerPosition == BannerPosition::Top ? 1 : 0;
  bannerObject->SetAnchors({0, edge}, {1, edge});
  bannerObject->SetPivot({0.5F, edge});
  bannerObject->SetAnchoredPosition({0, 0});
  interstitialCloseButton->onClick.Add(this, &AdDummyController::EndInterstitial);
  rewardedVideoCloseButton->onClick.Add(this, [this] { EndVideo(false); });
  rewardedVideoRewardButton->onClick.Add(this, [this] { EndVideo(true); });
}

void AdDummyController::Show(AdType type) {
  ScreenOf(type).SetActive(true);
  AdsManager::OnProviderAdDisplayed(AdProvider::Dummy, type);
}

void AdDummyController::Close(AdType type) {
  ScreenOf(type).SetActive(false);
  AdsManager::OnProviderAdClosed(AdProvider::Dummy, type);
}

engine::SceneObject& AdDummyController::ScreenOf(AdType type) const {
  if (type == AdType::Banner) return bannerObject->GetObject();
  return (type == AdType::Interstitial ? interstitialObject : rewardedVideoObject)->GetObject();
}

// The callback is answered while the screen is still active; only then is the ad hidden and
// reported closed.
void AdDummyController::EndInterstitial() {
  AdsManager::ExecuteInterstitialCallback(true);
  Close(AdType::Interstitial);
}

// The reward button passes true and the close button false, so leaving early answers the callback
// too.
void AdDummyController::EndVideo(bool rewarded) {
  AdsManager::ExecuteRewardVideoCallback(rewarded);
  Close(AdType::RewardedVideo);
}

}  // namespace Pipkin
