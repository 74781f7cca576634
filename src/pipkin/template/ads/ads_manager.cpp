#include "pipkin/template/ads/ads_manager.h"

#include "engine/core/format.h"
#include "engine/scene/time.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/messages/system_message.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/notch_save_area.h"

namespace Pipkin {

namespace {

using engine::Time;

/// Networks may report a reward just after the video has closed.
constexpr float kLateRewardSeconds = 1;

}  // namespace

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions) {
  interstitalCallback_ = callback;
  const auto handler = HandlerFor(&AdsSettings::interstitialType);
  const bool mayShow = handler && IsForcedAdEnabled() &&
                       (ignoreConditions || (CheckInterstitialTime() && CheckExtraInterstitialCondition()));
  if (!mayShow || !handler->IsInterstitialLoaded()) return ExecuteInterstitialCallback(false);
  ShowAfterLoadingPanel(
      {handler, [handler, callback = std::move(callback)] { handler->ShowInterstitial(callback); }});
}

void AdsManager::RequestInterstitial() {
  const auto handler = HandlerFor(&AdsSettings::interstitialType);
  if (handler && IsForcedAdEnabled()) handler->RequestInterstitial();
}

bool AdsManager::IsInterstitialLoaded() {
  const auto handler = HandlerFor(&AdsSettings::interstitialType);
  return handler && IsForcedAdEnabled() && handler->IsInterstitialLoaded();
}

void AdsManager::SetInterstitialDelayTime(float seconds) { lastInterstitialTime_ = Time::Now() + seconds; }

bool AdsManager::CheckInterstitialTime() {
  Monetization::LogVerbose(
      engine::Format("[AdsManager]: Interstitial Time: {0}; Time: {1}", lastInterstitialTime_, Time::Now()));
  return lastInterstitialTime_ < Time::Now();
}

bool AdsManager::CheckExtraInterstitialCondition() {
  const bool agreed =
      std::ranges::all_of(InterstitialConditions, [](const auto& condition) { return condition(); });
  Monetization::LogVerbose("[AdsManager]: Extra condition interstitial state: " + engine::ToText(agreed));
  return agreed;
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
  if (interstitalCallback_) Answer(SimpleCallback::Unowned([result] { interstitalCallback_(result); }));
}

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
  if (KillActive(lateRewardCase_)) ExecuteRewardVideoCallback(false);
  rewardedVideoCallback_ = callback;
  waitingForRewardVideoCallback_ = true;
  if (!CheckActive()) return ExecuteRewardVideoCallback(false);
  if (IsRewardBasedVideoLoaded()) {
    const auto handler = ReadyHandler(settings_->rewardedVideoType);
    return ShowAfterLoadingPanel(
        {handler, [handler, callback = std::move(callback)] { handler->ShowRewardedVideo(callback); }});
  }
  ExecuteRewardVideoCallback(false);
  if (showErrorMessage) ShowErrorMessage();
}

void AdsManager::RequestRewardBasedVideo() {
  const auto handler = HandlerFor(&AdsSettings::rewardedVideoType);
  if (handler && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
  const auto handler = HandlerFor(&AdsSettings::rewardedVideoType);
  return handler && handler->IsRewardedVideoLoaded();
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
  if (!rewardedVideoCallback_ || !std::exchange(waitingForRewardVideoCallback_, false)) return;
  Answer(SimpleCallback::Unowned([callback = rewardedVideoCallback_, result] { callback(result); }));
  Monetization::LogVerbose("[AdsManager]: Reward received: " + engine::ToText(result));
}

void AdsManager::ShowAfterLoadingPanel(SimpleCallback show) {
  KillActive(delayTweenCase_);
  if (settings_->loadingAdDuration <= 0) return show();
  SystemMessage::ShowLoadingPanel();
  SystemMessage::ChangeLoadingMessage(settings_->loadingMessage);
  const auto open = [show = std::move(show)] {
    show();
    SystemMessage::HideLoadingPanel();
  };
  delayTweenCase_ = Tween::DelayedCall(settings_->loadingAdDuration, SimpleCallback::Unowned(open));
}

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
  AdDisplayed.Invoke(provider, type);
  if (type != AdType::Banner) ResetInterstitialDelayTime();
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
  if (type == AdType::RewardedVideo && waitingForRewardVideoCallback_)
    lateRewardCase_ = Tween::DelayedCall(
        kLateRewardSeconds, [] { ExecuteRewardVideoCallback(false); }, true);
  AdClosed.Invoke(provider, type);
  if (type != AdType::Banner) ResetInterstitialDelayTime();
}

void AdsManager::ShowBanner() {
  const auto handler = HandlerFor(&AdsSettings::bannerType);
  if (handler && isBannerActive_ && IsForcedAdEnabled()) handler->ShowBanner();
}

void AdsManager::HideBanner() {
  if (const auto handler = HandlerFor(&AdsSettings::bannerType)) handler->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (const auto handler = HandlerFor(&AdsSettings::bannerType)) handler->DestroyBanner();
}

void AdsManager::EnableBanner() {
  isBannerActive_ = true;
  ShowBanner();
}

void AdsManager::DisableBanner() {
  isBannerActive_ = false;
  HideBanner();
}

bool AdsManager::NeedsRoomForBanner() {
  return settings_ && settings_->bannerType != AdProvider::Disable && IsForcedAdEnabled();
}

void AdsManager::DisableForcedAd() {
  if (!save_) throw std::logic_error("The ad module has not been started");
  if (!std::exchange(save_->IsForcedAdEnabled, false)) return;
  engine::Log("[Ads Manager]: Banners and interstitials are disabled!");
  SaveController::MarkAsSaveIsRequired();
  NotchSaveArea::Refresh(true);
  ForcedAdDisabled.Invoke();
  DestroyBanner();
}

bool AdsManager::CheckActive() {
  const bool active = Monetization::IsActive() && settings_;
  if (!active) Monetization::WarnDisabled();
  return active;
}

engine::Ref<AdProviderHandler> AdsManager::HandlerFor(AdProvider AdsSettings::*choice) {
  return CheckActive() ? ReadyHandler((*settings_).*choice) : nullptr;
}

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
  const std::scoped_lock lock(queueMutex_);
  mainThreadEvents_.push_back(std::move(callback));
}

void AdsManager::Answer(SimpleCallback result) {
  CallEventInMainThread(std::move(result));
  if (!settings_) Tween::NextFrame(&DrainQueue);
}

void AdsManager::DrainQueue() {
  const auto take = [] {
    const std::scoped_lock lock(queueMutex_);
    return std::exchange(mainThreadEvents_, {});
  };
  for (auto batch = take(); !batch.empty(); batch = take()) {
    for (const SimpleCallback& callback : batch) callback();
  }
}

void AdsManager::Update() {
  if (!settings_) return;
  DrainQueue();
  if (!settings_->autoShowInterstitial || lastInterstitialTime_ >= Time::Now()) return;
  ShowInterstitial(nullptr);
  ResetInterstitialDelayTime();
}

}  // namespace Pipkin
