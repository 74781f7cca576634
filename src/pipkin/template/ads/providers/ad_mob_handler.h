#pragma once

#include "engine/core/date_time.h"
#include "pipkin/template/ads/providers/network_ad_handler.h"

namespace Pipkin {

enum class AppState { Background, Foreground };

/// Ads from AdMob, where each full-screen ad is an object that is loaded and shown once.
class AdMobHandler final : public NetworkAdHandler {
 public:
  /// It says which ad is wanted, and nothing about the player.
  struct AdRequest {
    services::AdFormat format;
    std::string adUnitId;
  };

  AdMobHandler() : NetworkAdHandler(AdProvider::AdMob) {}

  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void RequestInterstitial() override;
  void ShowInterstitial(AdvertisementCallback) override { interstitial_->Show(); }
  bool IsInterstitialLoaded() const override { return interstitial_ && interstitial_->IsReady(); }
  void RequestRewardedVideo() override;
  void ShowRewardedVideo(AdvertisementCallback) override { rewardBasedVideo_->Show(); }
  bool IsRewardedVideoLoaded() const override { return rewardBasedVideo_ && rewardBasedVideo_->IsReady(); }

  AdRequest GetAdRequest(services::AdFormat format) const;
  void RequestBanner();
  services::BannerSize GetAdSize() const;
  services::BannerPosition GetAdPosition() const { return PositionOf(Container()); }

  void LoadAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void OnAppStateChanged(AppState state);

 private:
  void InitProviderAsync(SimpleBoolCallback done) override;
  const AdMobContainer& Container() const { return adsSettings_->adMobContainer; }
  /// Destroys the ad in `slot`, and starts to load a new one there.
  services::FullScreenAd& Replace(engine::Ref<services::FullScreenAd>& slot, services::AdFormat format);
  /// Loads, failed loads, and the rule that coming back from this ad is no reason for an app-open ad.
  void Follow(services::FullScreenAd& ad, AdType type);
  void StartAppOpenAds();
  void OnAppOpenAdEnded();

  engine::Ref<services::BannerAd> bannerView_;
  engine::Ref<services::FullScreenAd> interstitial_;
  engine::Ref<services::FullScreenAd> rewardBasedVideo_;
  engine::Ref<services::FullScreenAd> appOpenAd_;
  engine::DateTime appOpenAdExpireTime_;
  bool appOpenAdCanShow_ = true;
};

}  // namespace Pipkin
