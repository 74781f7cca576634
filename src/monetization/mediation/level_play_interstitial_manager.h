#pragma once

#include "monetization/mediation/ads_service_base.h"

namespace services {
struct AdError;
struct AdInfo;
class FullScreenAd;
}  // namespace services

/// Keeps one interstitial loaded, and shows it.
class LevelPlayInterstitialManager : public AdsServiceBase, public IAdsInterstitial {
 public:
  /// True after a close; false when an ad failed to load or to show.
  engine::Event<bool> onInterstitialClosed;
  engine::Event<> onInterstitialLoaded;
  engine::Event<> onInterstitialOpened;
  engine::Event<> onInterstitialClicEvent;

  /// Makes a new ad object, and loads it.
  void Load();
  bool IsReady() const;
  /// Does nothing unless it is ready. Capping is the caller's to check.
  void ShowInterstitial(const std::string& placement) override;
  void LoadInterstitial() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnLoaded(const services::AdInfo& info);
  void OnFailed(const services::AdError& error);
  void OnDisplayed();
  void OnClicked();
  void OnClosed();
  engine::Routine Retry();

  engine::Ref<services::FullScreenAd> interstitialAd_;
  float timeoutInterstitial_ = 1;
};
