/*
 * Shared behaviour of the provider handlers: one-time start, retries of failed loads with growing
 * waits, and reports to AdsManager. A concrete handler supplies the provider's own start and
 * requests, then reports back through the methods here.
 */
#include "pipkin/template/ads/ad_provider_handler.h"

#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

using engine::EnumName;

void AdProviderHandler::LinkSettings(engine::Ref<MonetizationSettings> settings) {
  monetizationSettings_ = settings;
  adsSettings_ = settings->adsSettings;
}

void AdProviderHandler::InitAsync(SimpleBoolCallback done) {
  if (isInitialized_) return done(true);
  const auto finish = [this, done = std::move(done)](bool started) {
    // Set before the event goes out, so a listener that asks IsModuleInititalized already gets
    // true. A failed start leaves it false, and a later InitAsync tries again.
    isInitialized_ = started;
    if (started) {
      AdsManager::OnProviderInitialized(providerType_);
      Monetization::LogVerbose(fmt::format("[AdsManager]: {0} is initialized!", EnumName(providerType_)));
    }
    done(started);
  };
  InitProviderAsync({this, finish});
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                            SimpleCallback retryAction) {
  Monetization::LogVerbose(
      fmt::format("[AdsManager]: {0} failed to load with error: {1}", EnumName(adType), errorMessage),
      engine::LogLevel::Error);
  // The counter starts at 1 and is raised first: the first failure makes it 2 and waits 1 << 2 = 4
  // seconds, and the one that makes it 6 stops. It stays above the limit until ReportLoaded resets
  // it.
  if (++retryAttempt > MAX_RETRY_ATTEMPTS)
    return engine::LogError("[AdsManager]: {0} failed after {1} retries.", EnumName(adType),
                            MAX_RETRY_ATTEMPTS);
  Tween::DelayedCall(float(1 << retryAttempt), std::move(retryAction), true);
}

void AdProviderHandler::RetryLater(AdType adType, const std::string& errorMessage) {
  if (adType == AdType::Interstitial) {
    HandleAdLoadFailure(adType, errorMessage, interstitialRetryAttempt_,
                        {this, &AdProviderHandler::RequestInterstitial});
  } else {
    HandleAdLoadFailure(adType, errorMessage, rewardedRetryAttempt_,
                        {this, &AdProviderHandler::RequestRewardedVideo});
  }
}

void AdProviderHandler::ReportLoaded(AdType adType) {
  // Reset before the event, so a listener that requests the next ad starts with a fresh counter.
  if (adType == AdType::Interstitial) interstitialRetryAttempt_ = RETRY_ATTEMPT_DEFAULT_VALUE;
  if (adType == AdType::RewardedVideo) rewardedRetryAttempt_ = RETRY_ATTEMPT_DEFAULT_VALUE;
  AdsManager::OnProviderAdLoaded(providerType_, adType);
}

void AdProviderHandler::ReportDisplayed(AdType adType) const {
  AdsManager::OnProviderAdDisplayed(providerType_, adType);
}

void AdProviderHandler::ReportClosed(AdType adType) const {
  AdsManager::OnProviderAdClosed(providerType_, adType);
}

// Defined here because ads_manager.h includes the handler's header, which therefore can't include
// it back.
void AdProviderHandler::Post(SimpleCallback callback) {
  AdsManager::CallEventInMainThread(std::move(callback));
}

}  // namespace Pipkin
