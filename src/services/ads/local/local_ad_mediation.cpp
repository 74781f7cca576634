/*
 * Plays the part of an ad service inside the game. Slots ask `Serve` for an ad's record and hand
 * it back through `ReportShown` when it is on screen, which counts the showing against its
 * placement's cap. Answers to `Init` and to loads go through `Later`, so a caller can still add
 * its handlers after asking. The mediation owns each slot in `ads_`, from `Keep` until `Discard`.
 */
#include "services/ads/local/local_ad_mediation.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "services/ads/local/ad_placements.h"
#include "services/ads/local/local_banner_ad.h"
#include "services/ads/local/local_full_screen_ad.h"
#include "services/local/service_screen.h"

namespace services {
namespace {

using engine::Application;

constexpr double kSecondsBetweenTries = 1;
constexpr double kRevenuePerAd = 0.01;

}  // namespace

template <class T>
engine::Ref<T> LocalAdMediation::Keep(std::unique_ptr<T> ad) {
  // Taken before the move, which leaves `ad` empty.
  const engine::Ref<T> kept = ad.get();
  ads_.push_back(std::move(ad));
  return kept;
}

LocalAdMediation::LocalAdMediation() {
  rewardedVideo_ = Keep(std::make_unique<LocalFullScreenAd>(*this, AdFormat::Rewarded, "rewarded"));
  // A closed or failed showing asks for the next video at once, but a failed load waits a second.
  // With `loadError` set, a retry without that pause would fail over and over.
  rewardedVideo_->closed.Add(this, &LocalAdMediation::KeepVideoLoaded);
  rewardedVideo_->displayFailed.Add(this, &LocalAdMediation::KeepVideoLoaded);
  rewardedVideo_->loadFailed.Add(this, [this] {
    Later({this, &LocalAdMediation::KeepVideoLoaded}, kSecondsBetweenTries);
  });
}

void LocalAdMediation::Init(const std::string& appKey, const std::vector<AdFormat>& formats) {
  told.appKey = appKey;
  told.formats = formats;
  // The network is judged at the time of the call, `initError` only when the answer is due. If
  // both stand in the way, `initError` is the one reported.
  const bool reachable = Application::IsNetworkReachable();
  Later({this, [this, reachable] {
           if (initError) return initFailed.Invoke(*initError);
           if (!reachable) return initFailed.Invoke({520, "No internet connection"});
           KeepVideoLoaded();
           initSucceeded.Invoke("stand-in ads");
         }});
}

void LocalAdMediation::KeepVideoLoaded() {
  // Without the rewarded format in `Init`, the slot stays empty and this does nothing.
  if (std::ranges::count(told.formats, AdFormat::Rewarded) > 0) rewardedVideo_->Load();
}

engine::Ref<FullScreenAd> LocalAdMediation::CreateAd(AdFormat format, const std::string& adUnitId) {
  return Keep(std::make_unique<LocalFullScreenAd>(*this, format, adUnitId));
}

engine::Ref<BannerAd> LocalAdMediation::CreateBanner(const std::string& adUnitId,
                                                     const BannerOptions& options) {
  return Keep(std::make_unique<LocalBannerAd>(*this, adUnitId, options));
}

void LocalAdMediation::Discard(const Ad& ad) {
  // Bound to the mediation, since the ad has already expired when its `Destroy` calls this. The
  // address is only compared, never followed.
  Later(
      {this, [this, gone = &ad] { std::erase_if(ads_, [gone](auto& kept) { return kept.get() == gone; }); }});
}

void LocalAdMediation::Serve(Ad& ad, AdInfo wanted, engine::Callback<const AdInfo&> served) {
  // Each try looks at the network afresh. If it comes back 2.5 seconds after the request, the
  // tries at 0, 1 and 2 seconds go on waiting and the one at 3 is answered. No `loadFailed` is
  // sent for the wait.
  const bool reachable = Application::IsNetworkReachable();
  const auto answer = [this, &ad, wanted, served = std::move(served), reachable]() mutable {
    if (!reachable) return Serve(ad, wanted, served);
    if (loadError) return ad.loadFailed.Invoke(*loadError);
    wanted.adNetwork = "local";
    wanted.instanceName = "Stand-in";
    wanted.auctionId = std::to_string(++auctions_);
    wanted.revenue = kRevenuePerAd;
    served(wanted);
  };
  Later({&ad, answer}, reachable ? 0 : kSecondsBetweenTries);
}

void LocalAdMediation::ReportShown(Ad& ad, const AdInfo& info) {
  // Counted before the events, so a listener that asks `IsCapped` already gets the answer with
  // this showing included.
  ++showings_[info.placement];
  ad.displayed.Invoke(info);
  ad.paid.Invoke(info);
  impression.Invoke(&info);
}

std::optional<Placement> LocalAdMediation::FindPlacement(const std::string& name) const {
  const AdPlacementRule* rule = AdPlacements::Find(name);
  if (!rule) return std::nullopt;
  return Placement{name, rule->rewardName, rule->rewardAmount};
}

bool LocalAdMediation::IsCapped(const std::string& placement) const {
  const AdPlacementRule* rule = AdPlacements::Find(placement);
  // With a cap of 2 this turns true at the second showing. A placement without a rule is not
  // capped, and one not shown yet has no entry, which `at` would not forgive.
  return rule && rule->cap > 0 && showings_.contains(placement) && showings_.at(placement) >= rule->cap;
}

void LocalAdMediation::LaunchTestSuite() {
  Later({this, [this] { ServiceScreen::Show("ad_test_suite")->SetText("Summary", Summary()); }});
}

void LocalAdMediation::ValidateIntegration() { engine::Log(Summary()); }

std::string LocalAdMediation::Summary() const {
  std::string summary = "segment: " + told.segment.name;
  for (const AdFormat format : told.formats) summary += "\nformat: " + engine::EnumName(format);
  for (const auto& [key, value] : told.metaData) summary += fmt::format("\n{}: {}", key, value);
  return summary;
}

}  // namespace services
