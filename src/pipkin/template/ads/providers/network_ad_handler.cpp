/*
 * Holds the steps that the network handlers share: starting the mediation service, and reporting a
 * finished interstitial or an earned reward to the manager.
 */
#include "pipkin/template/ads/providers/network_ad_handler.h"

#include "pipkin/template/ads/ads_manager.h"

namespace Pipkin {

// Every position other than Top ends up at the bottom centre.
services::BannerPosition NetworkAdHandler::PositionOf(const AdUnitIds& container) {
  return container.bannerPosition == BannerPosition::Top ? services::BannerPosition::TopCenter
                                                         : services::BannerPosition::BottomCenter;
}

void NetworkAdHandler::StartNetwork(const std::string& appKey, const std::vector<services::AdFormat>& formats,
                                    engine::Callback<std::optional<services::AdError>> done) {
  // The next handler starts the same service, and its outcome is not ours.
  const auto finish = [this, done = std::move(done)](std::optional<services::AdError> error) {
    // Both listeners go, whichever event came, so `done` cannot be called again by a later start.
    Mediation().initSucceeded.RemoveAllOf(this);
    Mediation().initFailed.RemoveAllOf(this);
    done(std::move(error));
  };
  // The listeners must be in place before Init, or an outcome reported during that call would be
  // missed.
  Listen(Mediation().initSucceeded, {this, [finish] { finish(std::nullopt); }});
  Listen(Mediation().initFailed, {this, finish});
  Mediation().Init(appKey, formats);
}

void NetworkAdHandler::FinishInterstitial() {
  ReportClosed(AdType::Interstitial);
  AdsManager::ExecuteInterstitialCallback(true);
}

void NetworkAdHandler::GrantReward() {
  AdsManager::ExecuteRewardVideoCallback(true);
  AdsManager::ResetInterstitialDelayTime();
}

}  // namespace Pipkin
