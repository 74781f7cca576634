/*
 * Takes a full-screen ad from load to close. `OnServed` stores a record in `next_`, `Show` takes
 * it out, and `Open` puts it on screen as `shown_`, which the click, close and reward reports then
 * use. A reward is given only for the rewarded format, after the player's countdown has finished.
 */
#include "services/ads/local/local_full_screen_ad.h"

#include "engine/host/application.h"
#include "engine/scene/lifetime.h"
#include "engine/ui/events/player_action.h"
#include "services/ads/local/ad_player.h"
#include "services/ads/local/local_ad_mediation.h"
#include "services/local/service_screen.h"

namespace services {
namespace {

std::string AdUnitOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return "rewarded_video";
  return format == AdFormat::AppOpen ? "app_open" : "interstitial";
}

std::string_view ScreenOf(AdFormat format) {
  return format == AdFormat::Rewarded ? "video_ad" : "interstitial_ad";
}

}  // namespace

void LocalFullScreenAd::Load() {
  mediation_.Serve(*this, {.adUnit = AdUnitOf(format_), .instanceId = adUnitId_},
                   {this, &LocalFullScreenAd::OnServed});
}

void LocalFullScreenAd::OnServed(const AdInfo& info) {
  ServiceScreen::Prepare(ScreenOf(format_));
  next_ = info;
  loaded.Invoke(info);
}

void LocalFullScreenAd::Destroy() {
  if (screen_) engine::Destroy(screen_->GetObject());
  Expire();
  mediation_.Discard(*this);
}

bool LocalFullScreenAd::IsReady() const {
  return next_ && !screen_ && engine::Application::IsNetworkReachable();
}

void LocalFullScreenAd::Show(const std::string& placement) {
  // The record is taken during the call, so a second `Show` right after it finds none and ends in
  // `displayFailed` with 509.
  const auto ad = IsReady() ? std::exchange(next_, {}) : std::nullopt;
  mediation_.Later({this, [this, ad, placement] { Open(ad, placement); }});
}

void LocalFullScreenAd::Open(const std::optional<AdInfo>& ad, const std::string& placement) {
  if (!ad) return displayFailed.Invoke({509, "No ad is ready"});
  // The loaded ad is used up by now, so the slot needs a new load after this failure too.
  if (mediation_.showError) return displayFailed.Invoke(*mediation_.showError);
  shown_ = *ad;
  shown_.placement = placement;
  // Put off so that listeners of `closed` do not run inside the screen's own callback.
  const auto onClosed = [this] { mediation_.Later({this, &LocalFullScreenAd::OnClosed}); };
  // Only a rewarded video is the player's choice; the others come by themselves.
  const bool asked = format_ == AdFormat::Rewarded && engine::PlayerAction::IsAsking();
  screen_ = ServiceScreen::Show(ScreenOf(format_), {this, onClosed}, asked);
  const auto player = screen_->GetComponent<AdPlayer>();
  player->clicked.Add(this, [this] { clicked.Invoke(shown_); });
  player->finished.Add(this, &LocalFullScreenAd::OnWatched);
  mediation_.ReportShown(*this, shown_);
}

void LocalFullScreenAd::OnWatched() {
  if (format_ != AdFormat::Rewarded) return;
  // With `rewardAfterClose` at 2, the end of the video only notes the debt, and the reward follows
  // 2 seconds after `OnClosed`. A video closed before its end owes nothing.
  rewardOwed_ = mediation_.rewardAfterClose.has_value();
  if (!rewardOwed_) Reward();
}

void LocalFullScreenAd::OnClosed() {
  // Clearing the debt as it is read keeps it to one reward per video. Even with a delay of 0,
  // `closed` is reported first.
  if (std::exchange(rewardOwed_, false))
    mediation_.Later({this, &LocalFullScreenAd::Reward}, mediation_.rewardAfterClose.value_or(0));
  closed.Invoke(shown_);
}

void LocalFullScreenAd::Reward() {
  const Placement standard{Placement::kDefaultName, "Reward", 1};
  // A placement name without a rule still earns a reward, 1 of "Reward" under the default name.
  rewarded.Invoke(mediation_.FindPlacement(shown_.placement).value_or(standard));
}

}  // namespace services
