/*
 * Starts the test provider and answers its load requests at once: nothing is fetched, so a request
 * sets the loaded flag and reports success within the same call.
 */
#include "pipkin/template/ads/providers/ad_dummy_handler.h"

namespace Pipkin {

void AdDummyHandler::InitProviderAsync(SimpleBoolCallback done) {
  Monetization::LogVerbose("[AdsManager]: Dummy Ads is trying to initialize!");
  // With no ad type on the dummy provider no overlay is created, yet the start still succeeds.
  if (adsSettings_->IsDummyEnabled()) {
    dummyController_ = AdDummyController::CreateObject();
    dummyController_->Init(*adsSettings_);
  }
  Monetization::LogVerbose("[AdsManager]: Dummy Ads initialization complete");
  done(true);
}

void AdDummyHandler::RequestInterstitial() {
  isInterstitialLoaded_ = true;
  ReportLoaded(AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
  isRewardVideoLoaded_ = true;
  ReportLoaded(AdType::RewardedVideo);
}

}  // namespace Pipkin
