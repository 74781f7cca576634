/*
 * Runs one banner from its creation to its end. `Configure` only stores options; `Load` destroys
 * the banner before it, creates one from those options, attaches the listeners and then asks for
 * the ad. Nothing in this class calls `Load` by itself, so the user of the class decides when a
 * banner appears. Most events are only logged, while loading and clicks also reach the public
 * callbacks.
 */
#include "monetization/mediation/level_play_banner_manager.h"

#include "engine/core/log.h"
#include "foundation/keys/keys_file.h"
#include "services/ads/ad_mediation.h"

namespace {

using services::AdError;

// The returned function keeps the pointer and not a copy of the text, so `event` must outlive the
// listener. The string literals passed in `Follow` do.
auto ReportLogger(const char* event) {
  return [event](const services::AdInfo& info) {
    engine::Log("[LevelPlayBannerManager]: I got {} With AdInfo {}", event, info.ToString());
  };
}

void LogLoadFailure(const AdError& error) {
  engine::LogError("[LevelPlayBannerManager]: I got BannerOnAdLoadFailedEvent With Error {}", error.message);
}

void LogDisplayFailure(const AdError& error) {
  engine::Log("[LevelPlayBannerManager]: I got BannerOnAdDisplayFailedEvent With AdInfoError {}",
              error.message);
}

}  // namespace

void LevelPlayBannerManager::Configure(services::BannerPosition position,
                                       std::optional<services::BannerSize> adSize,
                                       const std::string& placementName, bool displayOnLoad,
                                       bool respectSafeArea) {
  // The values follow the order of the fields in `BannerOptions`, with size before position,
  // unlike the parameters. Without a size the standard one is used.
  options_ = {adSize.value_or(services::BannerSize::Standard), position, placementName, displayOnLoad,
              respectSafeArea};
}

void LevelPlayBannerManager::Load() {
  // Comes first, because the reference to the old banner is overwritten next, and it could then no
  // longer be destroyed from here.
  DestroyBanner();
  bannerAd_ = services::Get<services::AdMediation>().CreateBanner(
      VeziRivezurev::KeysFile::LevelPlay_Banner_AdUnit_Android(), options_);
  // The listeners go on before loading starts, so that no result can arrive unheard.
  Follow(*bannerAd_);
  bannerAd_->Load();
}

void LevelPlayBannerManager::Follow(services::BannerAd& banner) {
  banner.loaded.Add(this, ReportLogger("BannerOnAdLoadedEvent"));
  // The lambda looks up `OnBannerLoaded` when the event comes, so a callback set after `Load` is
  // still called. The same holds for clicks.
  banner.loaded.Add(this, [this] { OnBannerLoaded(); });
  banner.loadFailed.Add(this, &LogLoadFailure);
  banner.displayed.Add(this, ReportLogger("BannerOnAdDisplayedEvent"));
  banner.displayFailed.Add(this, &LogDisplayFailure);
  banner.clicked.Add(this, ReportLogger("BannerOnAdClickedEvent"));
  banner.clicked.Add(this, [this] { OnBannerClicked(); });
  banner.collapsed.Add(this, ReportLogger("BannerOnAdCollapsedEvent"));
  banner.leftApplication.Add(this, ReportLogger("BannerOnAdLeftApplicationEvent"));
  banner.expanded.Add(this, ReportLogger("BannerOnAdExpandedEvent"));
}

void LevelPlayBannerManager::OnDisable() {
  // Takes off what `Follow` added, all of it registered under `this`. The banner itself is neither
  // hidden nor destroyed.
  if (bannerAd_) bannerAd_->RemoveListenersOf(this);
}

void LevelPlayBannerManager::ShowBanner() {
  if (bannerAd_) bannerAd_->Show();
}

void LevelPlayBannerManager::HideBanner() {
  if (bannerAd_) bannerAd_->Hide();
}

void LevelPlayBannerManager::DestroyBanner() {
  if (bannerAd_) bannerAd_->Destroy();
}

void LevelPlayBannerManager::PauseAutoRefresh() {
  if (bannerAd_) bannerAd_->SetAutoRefresh(false);
}

void LevelPlayBannerManager::ResumeAutoRefresh() {
  if (bannerAd_) bannerAd_->SetAutoRefresh(true);
}
