/*
 * Takes a request through the connectivity probe and then, by the kind of ad, straight on, through
 * an interstitial or through a video. The paths meet in Finish, which calls one of the two
 * callbacks. The ad and its placement are kept in members because the probe and the ads report
 * back through callbacks.
 */
#include "puzzle/game/ad_gate.h"

#include "engine/core/log.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"
#include "shell/connectivity/internet_manager.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/window_ids.h"

void AdGate::Request(Ad ad, std::string placement) {
  ad_ = ad;
  placement_ = std::move(placement);
  InternetManager::Instance()->CheckConnection({this, &AdGate::OnProbed});
}

void AdGate::OnProbed(bool isConnected) {
  if (!isConnected) {
    // Refused first, so that the no-internet window comes up over whatever the callback shows.
    // Nothing after this line touches a member.
    Finish(false);
    VantorFramework::MenuController::Instance()->ShowWindow(VantorFramework::WindowIDs::NO_INTERNET_WINDOW_ID,
                                                            false);
    return;
  }
  switch (ad_) {
    case Ad::None:
      return Finish(true);
    case Ad::Interstitial:
      return ShowInterstitial();
    case Ad::Video:
      return ShowVideo();
  }
}

void AdGate::ShowInterstitial() {
  const auto ads = Glim::Ads();
  if (!ads->IsInterstitialAvaible() || ads->IsInterstitialPlacementCapped(placement_)) {
    engine::LogError("Interstitial is capped: " + placement_);
    return Finish(true);
  }
  const auto onClosed = [this](bool completed) {
    if (!completed) engine::LogError("Ad not completed: " + placement_);
    Finish(true);
  };
  ads->ShowInterstitial({this, onClosed}, placement_);
}

void AdGate::ShowVideo() {
  const auto onEnded = [this](const PlacementReward& reward, bool completed) {
    if (!completed) engine::Log("Ad not completed: " + reward.ToString());
    Finish(completed);
  };
  Glim::Ads()->ShowVideoAd({this, onEnded}, placement_);
}

void AdGate::Finish(bool hasPassed) {
  // Copied out, and both cleared, before the call: IsPending is already false while the callback
  // runs, and the callback may replace or reset this gate.
  const engine::Callback<> outcome = hasPassed ? onPassed_ : onRefused_;
  onPassed_ = onRefused_ = nullptr;
  outcome();
}
