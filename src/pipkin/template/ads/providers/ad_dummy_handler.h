/*
 * Fits the overlay of test screens to the provider interface: showing and hiding go to the
 * controller, which reports to the manager itself, while the loaded state is kept here.
 */
#pragma once

#include "pipkin/template/ads/ad_provider_handler.h"
#include "pipkin/template/ads/providers/ad_dummy_controller.h"

namespace Pipkin {

/// Test screens that need no network. An ad that was requested once stays loaded.
class AdDummyHandler final : public AdProviderHandler {
 public:
  AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

  void ShowBanner() override { dummyController_->Show(AdType::Banner); }
  void HideBanner() override { dummyController_->Close(AdType::Banner); }
  // The banner is only hidden, so it can be shown again afterwards.
  void DestroyBanner() override { HideBanner(); }
  void RequestInterstitial() override;
  // The callback argument is not used; the controller answers through the manager when a button is
  // pressed.
  void ShowInterstitial(AdvertisementCallback) override { dummyController_->Show(AdType::Interstitial); }
  bool IsInterstitialLoaded() const override { return isInterstitialLoaded_; }
  void RequestRewardedVideo() override;
  void ShowRewardedVideo(AdvertisementCallback) override { dummyController_->Show(AdType::RewardedVideo); }
  bool IsRewardedVideoLoaded() const override { return isRewardVideoLoaded_; }

 private:
  void InitProviderAsync(SimpleBoolCallback done) override;

  // Set by InitProviderAsync when the settings give an ad type to the dummy provider; showing and
  // hiding rely on it.
  engine::Ref<AdDummyController> dummyController_;
  bool isInterstitialLoaded_ = false;
  bool isRewardVideoLoaded_ = false;
};

}  // namespace Pipkin
