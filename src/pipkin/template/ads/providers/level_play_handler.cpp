/*
 * Serves ads through LevelPlay. Consent, the pause listener and the video listeners are set up
 * before the network starts; the banner and the interstitial are created only once it has started
 * successfully. Both objects are then kept, and the interstitial is loaded again for each request
 * instead of being replaced. The rewarded video belongs to the mediation itself, so this code only
 * listens to it and shows it. Events end up as reports to the manager, answers to the waiting
 * callback, or retries.
 */
#include "pipkin/template/ads/providers/level_play_handler.h"

#include "pipkin/startup/initializer.h"
#include "pipkin/template/ads/ads_manager.h"

namespace Pipkin {

namespace {

using services::AdError;
using services::BannerSize;

/// In the order of `LevelPlayContainer::BannerPlacementType`.
constexpr std::array kBannerSizes{BannerSize::Standard, BannerSize::Large, BannerSize::MediumRectangle,
                                  BannerSize::Leaderboard};

}  // namespace

void LevelPlayHandler::InitProviderAsync(SimpleBoolCallback done) {
  Monetization::LogVerbose("[AdsManager]: LevelPlay is trying to initialize!");
  // The manager's answer at this moment is handed over as the consent, ahead of the network's
  // start.
  Mediation().SetConsent(AdsManager::CanRequestAds());
  eventsHolder_ = Initializer::Instance()->GetObject().GetOrAddComponent<IronSourceListner>();
  // Pauses go straight from the listener component to the mediation, without passing through this
  // handler.
  eventsHolder_->paused.Add(&Mediation(), &services::AdMediation::SetAppPaused);
  // The video object is not created for this handler, so its events are followed only if this
  // provider is the one that serves videos.
  if (adsSettings_->rewardedVideoType == AdProvider::LevelPlay) FollowVideos();
  if (Monetization::DebugMode()) Mediation().SetMetaData("is_test_suite", "enable");
  StartNetwork(GetAppKey(), {services::AdFormat::Rewarded},
               {this, [this, done](const std::optional<AdError>& error) { done(OnStarted(error)); }});
}

// The result becomes the outcome of the whole start. After an error neither the banner nor the
// interstitial exists, which is why the banner methods and RequestInterstitial test their pointers
// first.
bool LevelPlayHandler::OnStarted(const std::optional<AdError>& error) {
  if (error) {
    engine::LogError("[AdsManager]: LevelPlay failed to initialized! Error: #{0} {1}", error->code,
                     error->message);
    return false;
  }
  engine::Log("[AdsManager]: LevelPlay is initialized!");
  if (Monetization::VerboseLogging()) Mediation().ValidateIntegration();
  CreateBanner();
  CreateInterstitial();
  return true;
}

void LevelPlayHandler::CreateBanner() {
  // Nothing would ever hide a banner that the player has paid off, or that is another provider's to show.
  const bool isWanted = AdsManager::IsForcedAdEnabled() && adsSettings_->bannerType == AdProvider::LevelPlay;
  // When the banner is not wanted it is still created and loaded, but stays hidden until
  // ShowBanner. The size is looked up by index: 1 picks Large, and `at` throws for 4 or more.
  bannerAd_ =
      Mediation().CreateBanner(GetBannerID(), {.size = kBannerSizes.at(std::size_t(Container().bannerType)),
                                               .position = PositionOf(Container()),
                                               .displayOnLoad = isWanted,
                                               .respectSafeArea = false});
  Listen(bannerAd_->loaded, {this, &LevelPlayHandler::OnBannerLoaded});
  Listen(bannerAd_->displayed, {this, [this] { ReportDisplayed(AdType::Banner); }});
  bannerAd_->Load();
}

void LevelPlayHandler::OnBannerLoaded() {
  Monetization::LogVerbose("[AdsManager]: BannerOnAdLoadedEvent event received");
  ReportLoaded(AdType::Banner);
}

// The report goes out whether or not a banner exists.
void LevelPlayHandler::ShowBanner() {
  if (bannerAd_) bannerAd_->Show();
  ReportDisplayed(AdType::Banner);
}

// As with showing, the closing is reported even if the start failed and there is nothing to hide.
void LevelPlayHandler::HideBanner() {
  if (bannerAd_) bannerAd_->Hide();
  ReportClosed(AdType::Banner);
}

void LevelPlayHandler::DestroyBanner() {
  if (bannerAd_) bannerAd_->Destroy();
  ReportClosed(AdType::Banner);
}

// Called once per successful start. The listeners are attached here and not in
// RequestInterstitial, because the same object is loaded repeatedly and would otherwise collect
// duplicates.
void LevelPlayHandler::CreateInterstitial() {
  interstitialAd_ = Mediation().CreateAd(services::AdFormat::Interstitial, GetInterstitialID());
  Listen(interstitialAd_->loaded, {this, &LevelPlayHandler::OnInterstitialLoaded});
  Listen(interstitialAd_->loadFailed, {this, &LevelPlayHandler::OnInterstitialFailed});
  Listen(interstitialAd_->displayed, {this, &LevelPlayHandler::OnInterstitialDisplayed});
  Listen(interstitialAd_->displayFailed, {this, &LevelPlayHandler::OnInterstitialFailed});
  // A failed showing takes the retry path of a failed load, and must also answer the callback,
  // which a failed load does not.
  Listen(interstitialAd_->displayFailed, {this, [] { AdsManager::ExecuteInterstitialCallback(false); }});
  Listen(interstitialAd_->closed, {this, &LevelPlayHandler::OnInterstitialClosed});
}

void LevelPlayHandler::RequestInterstitial() {
  // Before a successful start there is no ad object, and the request does nothing.
  if (interstitialAd_) interstitialAd_->Load();
}

void LevelPlayHandler::OnInterstitialLoaded() {
  Monetization::LogVerbose("[AdsManager]: Interstitial ad loaded");
  ReportLoaded(AdType::Interstitial);
}

void LevelPlayHandler::OnInterstitialDisplayed() {
  engine::Log("[AdsManager]: InterstitialOnAdDisplayedEvent event received");
  ReportDisplayed(AdType::Interstitial);
}

// The finished ad is reported and its callback answered before the next one is requested. That
// request goes through the manager instead of calling Load here.
void LevelPlayHandler::OnInterstitialClosed() {
  engine::Log("[AdsManager]: InterstitialOnAdClosedEvent event received");
  FinishInterstitial();
  AdsManager::RequestInterstitial();
}

// Serves failed loads and failed showings, so the log text speaks of loading in both cases.
void LevelPlayHandler::OnInterstitialFailed(const AdError& error) {
  Monetization::LogVerbose("[AdsManager]: Interstitial ad failed to load an ad with error: " +
                           error.ToString());
  RetryLater(AdType::Interstitial, error.message);
}

// No listener is attached for loads, so this handler does not report when a video becomes ready;
// IsRewardedVideoLoaded asks the mediation directly.
void LevelPlayHandler::FollowVideos() {
  services::FullScreenAd& video = Mediation().RewardedVideo();
  Listen(video.displayed, {this, &LevelPlayHandler::OnVideoOpened});
  Listen(video.closed, {this, &LevelPlayHandler::OnVideoClosed});
  Listen(video.displayFailed, {this, &LevelPlayHandler::OnVideoShowFailed});
  Listen(video.rewarded, {this, &LevelPlayHandler::OnVideoRewarded});
}

void LevelPlayHandler::OnVideoOpened() {
  engine::Log("[AdsManager]: RewardedVideoOnAdOpenedEvent event received");
  ReportDisplayed(AdType::RewardedVideo);
}

void LevelPlayHandler::OnVideoClosed() {
  engine::Log("[AdsManager]: RewardedVideoOnAdClosedEvent event received");
  ReportClosed(AdType::RewardedVideo);
}

// GrantReward answers the callback with true and resets the interstitial delay. The closing is a
// separate event, reported in OnVideoClosed.
void LevelPlayHandler::OnVideoRewarded() {
  GrantReward();
  engine::Log("[AdsManager]: RewardedVideoOnAdRewardedEvent event received");
  AdsManager::RequestRewardBasedVideo();
}

// The callback is answered with false before the retry is scheduled, so whoever waits for the
// video does not wait for another attempt.
void LevelPlayHandler::OnVideoShowFailed(const AdError& error) {
  AdsManager::ExecuteRewardVideoCallback(false);
  Monetization::LogVerbose("[AdsManager]: RewardedVideoOnAdShowFailedEvent event received with message: " +
                           error.message);
  RetryLater(AdType::RewardedVideo, error.message);
}

}  // namespace Pipkin
