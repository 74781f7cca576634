/*
 * Declares the local banner, which keeps what the game wants apart from what is loaded and what is
 * on screen.
 */
#pragma once

#include "services/ads/ad.h"

namespace services {

class LocalAdMediation;
class ServiceScreen;

/// Shows "services/banner_ad".
class LocalBannerAd : public BannerAd {
 public:
  static constexpr double kRefreshSeconds = 30;

  LocalBannerAd(LocalAdMediation& mediation, std::string adUnitId, BannerOptions options);

  void Load() override;
  void Destroy() override;
  void Show() override;
  void Hide() override;
  void SetAutoRefresh(bool refreshes) override { refreshes_ = refreshes; }

 private:
  void OnServed(const AdInfo& info);
  void Refresh();
  void Display();
  void OpenStrip();

  LocalAdMediation& mediation_;
  std::string adUnitId_;
  BannerOptions options_;
  // Set by `Show` and cleared by `Hide`, whether or not an ad has loaded.
  bool wanted_;
  bool refreshes_ = true;
  // The latest ad served; hiding does not clear it.
  std::optional<AdInfo> current_;
  engine::Ref<ServiceScreen> screen_;
};

}  // namespace services
