/*
 * Declares the local interstitial, app-open and rewarded ad, whose one loaded record moves from
 * `next_` to `shown_` when it is opened.
 */
#pragma once

#include "services/ads/ad.h"

namespace services {

class LocalAdMediation;
class ServiceScreen;

/// Shows "services/video_ad" for the rewarded format, and "services/interstitial_ad" for the others.
class LocalFullScreenAd : public FullScreenAd {
 public:
  LocalFullScreenAd(LocalAdMediation& mediation, AdFormat format, std::string adUnitId)
      : mediation_(mediation), format_(format), adUnitId_(std::move(adUnitId)) {}

  void Load() override;
  void Destroy() override;
  bool IsReady() const override;
  void Show(const std::string& placement) override;

 private:
  void OnServed(const AdInfo& info);
  void Open(const std::optional<AdInfo>& ad, const std::string& placement);
  void OnWatched();
  void OnClosed();
  void Reward();

  LocalAdMediation& mediation_;
  AdFormat format_;
  std::string adUnitId_;
  // Empty until a load succeeds, and again once `Show` has used it.
  std::optional<AdInfo> next_;
  // Outlives the screen, because a late reward still reads its placement.
  AdInfo shown_;
  bool rewardOwed_ = false;
  engine::Ref<ServiceScreen> screen_;
};

}  // namespace services
