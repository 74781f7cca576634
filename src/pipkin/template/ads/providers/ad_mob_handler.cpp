/*
 * Serves banners, interstitials, rewarded videos and app-open ads from AdMob. Each request for a
 * full-screen ad destroys the object in its slot, creates and loads another, and attaches
 * listeners that turn its events into reports, callbacks or retries. App-open ads run on their own
 * cycle: they are loaded after the start, shown when the app returns to the foreground, and loaded
 * again once they end. One flag links the two groups, so that returning from an interstitial or a
 * video does not open an app-open ad as well.
 */
#include "pipkin/template/ads/providers/ad_mob_handler.h"

#include "engine/core/format.h"
#include "pipkin/startup/initializer.h"
#include "pipkin/template/ads/ads_manager.h"

namespace Pipkin {

namespace {

using services::AdError;
using services::AdFormat;
using services::AdInfo;
using services::BannerSize;

/// In the order of `AdMobContainer::BannerPlacementType`.
constexpr std::array kBannerSizes{BannerSize::Standard, BannerSize::MediumRectangle, BannerSize::FullWidth,
                                  BannerSize::Leaderboard};

// An ad without a revenue value is logged as 0, and the currency text is fixed.
void LogPayment(std::string_view pattern, const AdInfo& info) {
  engine::Log(engine::Format(pattern, info.revenue.value_or(0), std::string("USD")));
}

}  // namespace

void AdMobHandler::InitProviderAsync(SimpleBoolCallback done) {
  Mediation().SetMetaData("child_directed_treatment", "unspecified");
  // The devices travel as one comma-separated string, so "A" and "B" become "A,B". Both metadata
  // entries are set before the network starts.
  Mediation().SetMetaData("test_device_ids",
                          fmt::format("{}", fmt::join(monetizationSettings_->testDevices, ",")));
  // This network is usable however its start ends: what fails then is the loads.
  const auto started = [this, done] {
    // The start is reported before any app-open ad is loaded. With the option off, neither that
    // load nor the pause listener is set up.
    done(true);
    if (Container().useAppOpenAd) StartAppOpenAds();
  };
  StartNetwork(Container().androidAppId, {}, {this, started});
}

// The last return covers two formats: whatever is not a banner, an interstitial or a rewarded ad
// gets the app-open ID. A new format therefore needs a branch of its own.
AdMobHandler::AdRequest AdMobHandler::GetAdRequest(AdFormat format) const {
  if (format == AdFormat::Banner) return {format, Container().androidBannerID};
  if (format == AdFormat::Interstitial) return {format, Container().androidInterstitialID};
  return {format,
          format == AdFormat::Rewarded ? Container().androidRewardedVideoID : Container().androidAppOpenAdID};
}

// The container's value is used as an index: 1 picks MediumRectangle, and `at` throws for 4 or
// more. Reordering either the enum or the table changes which size is requested.
BannerSize AdMobHandler::GetAdSize() const { return kBannerSizes.at(std::size_t(Container().bannerType)); }

void AdMobHandler::RequestBanner() {
  // The old banner has to go before its reference is overwritten, since nothing here could reach
  // it afterwards.
  DestroyBanner();
  bannerView_ = Mediation().CreateBanner(GetAdRequest(AdFormat::Banner).adUnitId,
                                         {.size = GetAdSize(), .position = GetAdPosition()});
  services::BannerAd& ad = *bannerView_;
  LogOn(ad.loaded, "[AdsManager]: Banner ad loaded");
  LogOn(ad.clicked, "[AdsManager]: Banner ad clicked");
  LogOn(ad.closed, "[AdsManager]: Banner ad closed");
  Listen(ad.loaded, {this, [this] { ReportLoaded(AdType::Banner); }});
  Listen(ad.closed, {this, [this] { ReportClosed(AdType::Banner); }});
  Listen(ad.paid, [](const AdInfo& info) { LogPayment("[AdsManager]: Banner ad paid {0} {1}", info); });
  Listen(ad.loadFailed, [](const AdError& error) {
    engine::Log("[AdsManager]: Failed to load banner ad. Error: " + error.message);
  });
  ad.Load();
}

void AdMobHandler::ShowBanner() {
  // The first showing creates the banner and starts its load, then calls Show without waiting for
  // the loaded event.
  if (!bannerView_) RequestBanner();
  bannerView_->Show();
}

void AdMobHandler::HideBanner() {
  if (bannerView_) bannerView_->Hide();
}

void AdMobHandler::DestroyBanner() {
  if (bannerView_) bannerView_->Destroy();
}

// The new ad has none of the old one's listeners, so each caller must attach its own to the
// returned ad.
services::FullScreenAd& AdMobHandler::Replace(engine::Ref<services::FullScreenAd>& slot, AdFormat format) {
  if (slot) slot->Destroy();
  const AdRequest request = GetAdRequest(format);
  slot = Mediation().CreateAd(request.format, request.adUnitId);
  slot->Load();
  return *slot;
}

void AdMobHandler::Follow(services::FullScreenAd& ad, AdType type) {
  Listen(ad.loaded, {this, [this, type] { ReportLoaded(type); }});
  Listen(ad.loadFailed, {this, [this, type](const AdError& error) { RetryLater(type, error.message); }});
  // Opening and closing both clear the flag; the next return to the foreground then only sets it
  // again, in OnAppStateChanged.
  for (auto* event : {&ad.displayed, &ad.closed})
    Listen(*event, {this, [this] { appOpenAdCanShow_ = false; }});
}

void AdMobHandler::RequestInterstitial() {
  services::FullScreenAd& ad = Replace(interstitial_, AdFormat::Interstitial);
  Follow(ad, AdType::Interstitial);
  LogOn(ad.displayed, "[AdsManager]: Interstitial ad opened");
  LogOn(ad.closed, "[AdsManager]: Interstitial ad closed");
  LogOn(ad.clicked, "[AdsManager]: Interstitial ad clicked");
  Listen(ad.displayed, {this, [this] { ReportDisplayed(AdType::Interstitial); }});
  // An ad that could not open answers the callback with false; one that was closed answers with
  // true through FinishInterstitial.
  Listen(ad.displayFailed, {this, [] { AdsManager::ExecuteInterstitialCallback(false); }});
  Listen(ad.closed, {this, [this] { FinishInterstitial(); }});
}

void AdMobHandler::RequestRewardedVideo() {
  services::FullScreenAd& ad = Replace(rewardBasedVideo_, AdFormat::Rewarded);
  Follow(ad, AdType::RewardedVideo);
  LogOn(ad.displayed, "[AdsManager]: Rewarded video opened");
  LogOn(ad.closed, "[AdsManager]: Rewarded video closed");
  LogOn(ad.clicked, "[AdsManager]: Rewarded video clicked");
  LogOn(ad.rewarded, "[AdsManager]: Rewarded video completed");
  Listen(ad.closed, {this, [this] { ReportClosed(AdType::RewardedVideo); }});
  Listen(ad.rewarded, {this, [this] { ReportDisplayed(AdType::RewardedVideo); }});
  // The reward hangs on this event and not on the closing, which is only reported.
  Listen(ad.rewarded, {this, [] { GrantReward(); }});
  // A failed showing has two consequences: the callback is answered with false, and the listener
  // below schedules another load.
  Listen(ad.displayFailed, {this, [] { AdsManager::ExecuteRewardVideoCallback(false); }});
  Listen(ad.displayFailed,
         {this, [this](const AdError& error) { RetryLater(AdType::RewardedVideo, error.message); }});
}

void AdMobHandler::StartAppOpenAds() {
  LoadAppOpenAd();
  // The listener component sits on the initializer's object, and one that is already there is
  // reused.
  Listen(Initializer::Instance()->GetObject().GetOrAddComponent<AppPauseListener>()->paused,
         {this,
          [this](bool paused) { OnAppStateChanged(paused ? AppState::Background : AppState::Foreground); }});
}

void AdMobHandler::LoadAppOpenAd() {
  engine::Log("[AdsManager]: Loading the app open ad.");
  services::FullScreenAd& ad = Replace(appOpenAd_, AdFormat::AppOpen);
  const auto loaded = [this] {
    // The lifetime counts from the end of the load, not from the request. With 4 hours, an ad
    // loaded at 10:00 is available until just before 14:00.
    appOpenAdExpireTime_ = engine::DateTime::Now().AddHours(Container().appOpenAdExpirationHoursTime);
  };
  Listen(ad.loaded, {this, loaded});
  Listen(ad.loadFailed, [](const AdError& error) {
    engine::Log("[AdsManager]: App open ad failed to load with error: {0}", error.ToString());
  });
  Listen(ad.displayFailed, [](const AdError& error) {
    engine::Log("[AdsManager]: App open ad failed to open with error: {0}", error.ToString());
  });
  LogOn(ad.displayed, "[AdsManager]: App open ad opened.");
  LogOn(ad.clicked, "[AdsManager]: App open ad clicked.");
  LogOn(ad.closed, "[AdsManager]: App open ad closed.");
  LogOn(ad.paid, "[AdsManager]: App open ad recorded an impression.");
  Listen(ad.paid, [](const AdInfo& info) { LogPayment("[AdsManager]: App open ad paid {0} {1}.", info); });
  Listen(ad.closed, {this, &AdMobHandler::OnAppOpenAdEnded});
  Listen(ad.displayFailed, {this, &AdMobHandler::OnAppOpenAdEnded});
}

// Runs after a closing and after a failed showing alike. Both use up the ad, so the next one is
// loaded, and both must bring back the banner that OnAppStateChanged disabled.
void AdMobHandler::OnAppOpenAdEnded() {
  LoadAppOpenAd();
  AdsManager::EnableBanner();
}

// An ad past its expiry time counts as unavailable even if the service still calls it ready.
bool AdMobHandler::IsAppOpenAdAvailable() const {
  return appOpenAd_ && appOpenAd_->IsReady() && engine::DateTime::Now() < appOpenAdExpireTime_;
}

void AdMobHandler::OnAppStateChanged(AppState state) {
  engine::Log("[AdsManager]: App State changed to : {0}", engine::EnumName(state));
  engine::Log("[AdsManager]: State: {0}; CanShow: {1}", engine::EnumName(state),
              engine::ToText(appOpenAdCanShow_));
  if (state != AppState::Foreground) return;
  // The exchange comes first in the condition, so the flag is true after every return to the
  // foreground, whatever happens next. If an interstitial had cleared it, this return shows
  // nothing and the following one may show an ad.
  if (!std::exchange(appOpenAdCanShow_, true) || !IsAppOpenAdAvailable()) return;
  appOpenAd_->Show();
  AdsManager::DisableBanner();
}

}  // namespace Pipkin
