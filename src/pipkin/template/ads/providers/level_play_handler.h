/*
 * Fits LevelPlay to the provider interface. The handler holds its own banner and interstitial,
 * both created after the start, while videos are reached through the mediation on every call.
 */
#pragma once

#include "pipkin/template/ads/providers/network_ad_handler.h"

namespace Pipkin {

/// Ads through LevelPlay's mediation, which keeps a video loaded by itself.
class LevelPlayHandler final : public NetworkAdHandler {
 public:
  using IronSourceListner = AppPauseListener;

  LevelPlayHandler() : NetworkAdHandler(AdProvider::LevelPlay) {}

  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void RequestInterstitial() override;
  // Needs the interstitial object, so check IsInterstitialLoaded first. The callback argument is
  // unused, as the outcome is answered through the manager by the listeners.
  void ShowInterstitial(AdvertisementCallback) override { interstitialAd_->Show(); }
  bool IsInterstitialLoaded() const override { return interstitialAd_ && interstitialAd_->IsReady(); }
  // Empty because the mediation loads videos unasked; a request is harmless at any time.
  void RequestRewardedVideo() override {}
  void ShowRewardedVideo(AdvertisementCallback) override { Mediation().RewardedVideo().Show(); }
  bool IsRewardedVideoLoaded() const override { return Mediation().RewardedVideo().IsReady(); }

  void OpenTestSuite() { Mediation().LaunchTestSuite(); }
  const std::string& GetAppKey() const { return Container().androidAppKey; }
  const std::string& GetBannerID() const { return Container().androidBannerID; }
  const std::string& GetInterstitialID() const { return Container().androidInterstitialID; }

 private:
  void InitProviderAsync(SimpleBoolCallback done) override;
  // Returns whether the network started, which InitProviderAsync passes on as its result.
  bool OnStarted(const std::optional<services::AdError>& error);
  const LevelPlayContainer& Container() const { return adsSettings_->levelPlayContainer; }
  void CreateBanner();
  void CreateInterstitial();
  void FollowVideos();
  void OnBannerLoaded();
  void OnInterstitialLoaded();
  void OnInterstitialDisplayed();
  void OnInterstitialClosed();
  void OnInterstitialFailed(const services::AdError& error);
  void OnVideoOpened();
  void OnVideoClosed();
  void OnVideoRewarded();
  void OnVideoShowFailed(const services::AdError& error);

  // The pause listener on the initializer's object, possibly shared with another handler.
  engine::Ref<IronSourceListner> eventsHolder_;
  // This and the interstitial stay null until OnStarted sees a start without error.
  engine::Ref<services::BannerAd> bannerAd_;
  engine::Ref<services::FullScreenAd> interstitialAd_;
};

}  // namespace Pipkin
