/*
 * Serves the game's requests to show, load and hide ads, and routes each to the handler that the
 * settings choose for that type of ad. Results go into a locked queue, which is drained on the
 * main thread once per frame, so a caller hears back after its call has returned. Closing and
 * displaying an ad push back the time of the next interstitial. The state lives in world_, and
 * most operations expect Init to have filled it.
 */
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
  // Stored before any check, because a refusal below is answered through this field.
  world_->interstitalCallback = callback;
  const auto handler = HandlerFor(&AdsSettings::interstitialType);
  // ignoreConditions skips the delay and the extra conditions, but not the forced-ad switch or the
  // need for a loaded ad.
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

void AdsManager::SetInterstitialDelayTime(float seconds) {
  // Despite its name the field holds a future time: at 100 with a delay of 30 it becomes 130, and
  // CheckInterstitialTime agrees only after 130, not at it.
  world_->lastInterstitialTime = Time::Now() + seconds;
}

bool AdsManager::CheckInterstitialTime() {
  Monetization::LogVerbose(engine::Format("[AdsManager]: Interstitial Time: {0}; Time: {1}",
                                          world_->lastInterstitialTime, Time::Now()));
  return world_->lastInterstitialTime < Time::Now();
}

bool AdsManager::CheckExtraInterstitialCondition() {
  // With no conditions the result is true. The first refusal ends the search, so later conditions
  // may not be called and shouldn't rely on side effects.
  const bool agreed =
      std::ranges::all_of(*InterstitialConditions, [](const auto& condition) { return condition(); });
  Monetization::LogVerbose("[AdsManager]: Extra condition interstitial state: " + engine::ToText(agreed));
  return agreed;
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
  if (world_->interstitalCallback)
    Answer(SimpleCallback::Unowned([result] { world_->interstitalCallback(result); }));
}

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
  // The last video has closed but its reward is still awaited. Its caller gets false now, before
  // the callback below is replaced.
  if (KillActive(world_->lateRewardCase)) ExecuteRewardVideoCallback(false);
  world_->rewardedVideoCallback = callback;
  world_->waitingForRewardVideoCallback = true;
  if (!CheckActive()) return ExecuteRewardVideoCallback(false);
  if (IsRewardBasedVideoLoaded()) {
    // HandlerFor has just found this handler ready and loaded, so it can't be null here.
    const auto handler = ReadyHandler(world_->settings->rewardedVideoType);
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
  // The exchange lets one result through per request: after a reward, the late false from
  // OnProviderAdClosed finds the flag cleared and stops here.
  if (!world_->rewardedVideoCallback || !std::exchange(world_->waitingForRewardVideoCallback, false)) return;
  // The callback is copied into the queued result, so a new request made before the queue drains
  // doesn't receive it.
  Answer(SimpleCallback::Unowned([callback = world_->rewardedVideoCallback, result] { callback(result); }));
  Monetization::LogVerbose("[AdsManager]: Reward received: " + engine::ToText(result));
}

void AdsManager::ShowAfterLoadingPanel(SimpleCallback show) {
  // A request made while the panel is still up replaces the pending one, so two ads don't open in
  // a row.
  KillActive(world_->delayTweenCase);
  if (world_->settings->loadingAdDuration <= 0) return show();
  SystemMessage::ShowLoadingPanel();
  SystemMessage::ChangeLoadingMessage(world_->settings->loadingMessage);
  const auto open = [show = std::move(show)] {
    show();
    SystemMessage::HideLoadingPanel();
  };
  world_->delayTweenCase =
      Tween::DelayedCall(world_->settings->loadingAdDuration, SimpleCallback::Unowned(open));
}

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
  AdDisplayed.Invoke(provider, type);
  // Rewarded videos count too, so an interstitial doesn't follow one closely. The close resets it
  // again: with a delay of 30, an ad shown at 100 and closed at 125 moves the time from 130 to
  // 155.
  if (type != AdType::Banner) ResetInterstitialDelayTime();
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
  // Started before AdClosed goes out, so a listener that asks for another video at once finds this
  // case and settles it.
  if (type == AdType::RewardedVideo && world_->waitingForRewardVideoCallback)
    world_->lateRewardCase = Tween::DelayedCall(
        kLateRewardSeconds, [] { ExecuteRewardVideoCallback(false); }, true);
  AdClosed.Invoke(provider, type);
  if (type != AdType::Banner) ResetInterstitialDelayTime();
}

void AdsManager::ShowBanner() {
  const auto handler = HandlerFor(&AdsSettings::bannerType);
  if (handler && world_->isBannerActive && IsForcedAdEnabled()) handler->ShowBanner();
}

void AdsManager::HideBanner() {
  // Hiding and destroying don't ask IsForcedAdEnabled, since DisableForcedAd destroys the banner
  // after clearing that flag.
  if (const auto handler = HandlerFor(&AdsSettings::bannerType)) handler->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (const auto handler = HandlerFor(&AdsSettings::bannerType)) handler->DestroyBanner();
}

void AdsManager::EnableBanner() {
  world_->isBannerActive = true;
  ShowBanner();
}

void AdsManager::DisableBanner() {
  world_->isBannerActive = false;
  HideBanner();
}

bool AdsManager::NeedsRoomForBanner() {
  // Goes by the settings and the purchase state, so a banner that is hidden or not yet loaded
  // still keeps its room.
  return world_->settings && world_->settings->bannerType != AdProvider::Disable && IsForcedAdEnabled();
}

void AdsManager::DisableForcedAd() {
  if (!world_->save) throw std::logic_error("The ad module has not been started");
  // A second call ends here, without another save or event. The flag is already false when the
  // safe area refreshes, so NeedsRoomForBanner answers false by then.
  if (!std::exchange(world_->save->IsForcedAdEnabled, false)) return;
  engine::Log("[Ads Manager]: Banners and interstitials are disabled!");
  SaveController::MarkAsSaveIsRequired();
  NotchSaveArea::Refresh(true);
  ForcedAdDisabled.Invoke();
  DestroyBanner();
}

bool AdsManager::CheckActive() {
  const bool active = Monetization::IsActive() && world_->settings;
  if (!active) Monetization::WarnDisabled();
  return active;
}

engine::Ref<AdProviderHandler> AdsManager::HandlerFor(AdProvider AdsSettings::*choice) {
  // The settings are read only after CheckActive has found them, so the member pointer isn't
  // applied to null.
  return CheckActive() ? ReadyHandler((*world_->settings).*choice) : nullptr;
}

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
  const std::scoped_lock lock(queueMutex_);
  mainThreadEvents_->push_back(std::move(callback));
}

void AdsManager::Answer(SimpleCallback result) {
  CallEventInMainThread(std::move(result));
  // Update returns early without settings and would leave the queue untouched, so the next frame
  // drains it instead.
  if (!world_->settings) Tween::NextFrame(&DrainQueue);
}

void AdsManager::DrainQueue() {
  const auto take = [] {
    const std::scoped_lock lock(queueMutex_);
    // The batch is taken out under the lock but run without it, because a callback that queues
    // another would lock the same mutex twice.
    return std::exchange(*mainThreadEvents_, {});
  };
  // Repeats until nothing is left, so results queued by callbacks arrive in the same frame. A
  // callback that queues itself every time would keep this from ending.
  for (auto batch = take(); !batch.empty(); batch = take()) {
    for (const SimpleCallback& callback : batch) callback();
  }
}

void AdsManager::Update() {
  if (!world_->settings) return;
  DrainQueue();
  if (!world_->settings->autoShowInterstitial || world_->lastInterstitialTime >= Time::Now()) return;
  ShowInterstitial(nullptr);
  // Runs whether or not an ad was shown, so a refused attempt waits a full delay rather than
  // repeating every frame.
  ResetInterstitialDelayTime();
}

}  // namespace Pipkin
