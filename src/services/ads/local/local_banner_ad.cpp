/*
 * Shows a strip at the top or bottom edge and replaces its ad from time to time. `Load` leads
 * through the mediation to `OnServed`, which keeps the record and calls `Display`; `Show` leads
 * there too. `Display` acts only once the banner is both wanted and loaded, so the two may come in
 * either order.
 */
#include "services/ads/local/local_banner_ad.h"

#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "services/ads/local/ad_player.h"
#include "services/ads/local/local_ad_mediation.h"
#include "services/local/service_screen.h"

namespace services {
namespace {

using engine::Screen;
using engine::Vec2;

/// In canvas units, in the order of `BannerSize`.
constexpr Vec2 kSizes[] = {{960, 150}, {960, 270}, {900, 750}, {1080, 138}, {1080, 134}};

// Screen y counts up from the bottom: with a height of 2400 and a safe area that ends at 2300, the
// top gives 100.
float NotchPixels(bool top) {
  const engine::Rect safe = Screen::SafeArea();
  return top ? float(Screen::Height()) - safe.Max().y : safe.Min().y;
}

}  // namespace

LocalBannerAd::LocalBannerAd(LocalAdMediation& mediation, std::string adUnitId, BannerOptions options)
    : mediation_(mediation),
      adUnitId_(std::move(adUnitId)),
      options_(std::move(options)),
      wanted_(options_.displayOnLoad) {}

void LocalBannerAd::Load() {
  mediation_.Serve(*this, {.adUnit = "banner", .placement = options_.placementName, .instanceId = adUnitId_},
                   {this, &LocalBannerAd::OnServed});
}

void LocalBannerAd::OnServed(const AdInfo& info) {
  // Only the first ad served finds `current_` empty and starts the refresh chain. Starting it on
  // every load would add one more chain each time.
  if (!std::exchange(current_, info)) mediation_.Later({this, &LocalBannerAd::Refresh}, kRefreshSeconds);
  loaded.Invoke(info);
  Display();
}

void LocalBannerAd::Refresh() {
  // A hidden or paused banner skips its turn, but the chain goes on, so refreshing resumes without
  // being started again.
  if (refreshes_ && screen_) Load();
  mediation_.Later({this, &LocalBannerAd::Refresh}, kRefreshSeconds);
}

void LocalBannerAd::Show() {
  if (!std::exchange(wanted_, true)) mediation_.Later({this, &LocalBannerAd::Display});
}

void LocalBannerAd::Hide() {
  wanted_ = false;
  // `current_` is kept, so a later `Show` can open a new strip without loading.
  if (const auto screen = std::exchange(screen_, {})) screen->Choose(false);
}

void LocalBannerAd::Destroy() {
  Hide();
  Expire();
  mediation_.Discard(*this);
}

void LocalBannerAd::Display() {
  if (!wanted_ || !current_) return;
  if (mediation_.showError) return displayFailed.Invoke(*mediation_.showError);
  if (!screen_) OpenStrip();
  // Reached on a refresh as well, so each new ad counts as a showing though the strip stayed open.
  mediation_.ReportShown(*this, *current_);
}

void LocalBannerAd::OpenStrip() {
  screen_ = ServiceScreen::Show("banner_ad", {}, false);
  // Reads `current_` at the tap, so after a refresh the click is reported for the newer ad.
  screen_->GetComponent<AdPlayer>()->clicked.Add(this, [this] { clicked.Invoke(*current_); });
  const bool top = options_.position == BannerPosition::TopCenter;
  const float scale = screen_->GetComponent<engine::Canvas>()->ScaleFactor();
  // Pixels become canvas units here: 100 pixels at a scale of 2 are 50.
  const float inset = options_.respectSafeArea ? NotchPixels(top) / scale : 0;
  const Vec2 edge{0.5F, top ? 1 : 0};
  const auto strip = screen_->Find<engine::RectTransform>("Banner");
  strip->SetAnchors(edge, edge);
  strip->SetPivot(edge);
  strip->SetSizeDelta(kSizes[int(options_.size)]);
  strip->SetAnchoredPosition({0, top ? -inset : inset});
}

}  // namespace services
