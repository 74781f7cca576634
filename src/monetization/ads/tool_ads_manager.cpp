/*
 * Gives the game one front for rewarded videos, interstitials, banners and the offerwall. Init
 * waits for the mediation to be initialized and then subscribes once to the video and interstitial
 * managers; OnDisable undoes this. A video or interstitial request stores the caller's callback,
 * and the manager's event later takes it out and runs it, so each callback serves a single answer.
 * Without an ads manager no ad is requested, though the caller of a video still gets an answer.
 */
#include "monetization/ads/tool_ads_manager.h"

#include "engine/host/application.h"
#include "engine/prelude.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/save/save_manager.h"
#include "monetization/ads/tap_joy_offerwall.h"
#include "monetization/mediation/ads_manager.h"
#include "monetization/mediation/level_play_ads.h"
#include "monetization/mediation/level_play_banner_manager.h"
#include "monetization/mediation/level_play_interstitial_manager.h"
#include "monetization/mediation/level_play_rewarded_video_manager.h"
#include "online/analytics/event_funnel.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "services/ads/ad_mediation.h"

namespace {

using engine::Application;
using engine::Callback;
using engine::Ref;
using services::AdMediation;

// An error wins over the completed flag: a completed video with an error is sent as "Error" and
// "-1". Without one the error text is "0", with the status ID "1" for a finished video and "0" for
// a cancelled one.
void SendVideoResult(const std::string& placement, bool completed, const services::AdError* error) {
  const auto send = [&](const std::string& errorText, const char* status, const char* statusId) {
    EventFunnel::SendEvents(
        "AdPlacement_Video",
        {{"PlacementName", placement}, {"Error", errorText}, {"Status", status}, {"StatusID", statusId}});
  };
  if (error) return send(error->message, "Error", "-1");
  completed ? send("0", "Completed", "1") : send("0", "Cancelled", "0");
}

}  // namespace

void ToolAdsManager::Describe(engine::Type<ToolAdsManager>& type) {
  type.Field("_adsManager", &ToolAdsManager::adsManager_)
      .Field("_offerwallManager", &ToolAdsManager::offerwallManager_)
      .Field("loaderObject", &ToolAdsManager::loaderObject_);
}

Ref<LevelPlayRewardedVideoManager> ToolAdsManager::Videos() const {
  return adsManager_ ? adsManager_->LevelPlayAd()->GetLevelPlayRewardedVideoManager() : nullptr;
}

Ref<LevelPlayInterstitialManager> ToolAdsManager::Interstitials() const {
  return adsManager_ ? adsManager_->LevelPlayAd()->GetLevelPlayInterstitialManager() : nullptr;
}

Ref<LevelPlayBannerManager> ToolAdsManager::Banners() const {
  return adsManager_ ? adsManager_->LevelPlayAd()->GetLevelPlayBannerManager() : nullptr;
}

void ToolAdsManager::Init() {
  // Removing first keeps a single handler when Init runs again.
  LevelPlayAds::OnLevelPlayInitialized.RemoveAllOf(this);
  LevelPlayAds::OnLevelPlayInitialized.Add(this, &ToolAdsManager::LoadLevelPlayEvents);
  // If the mediation was ready earlier, its event may already have passed, so the subscription is
  // made directly.
  if (LevelPlayAds::Initialized()) LoadLevelPlayEvents();
  if (!offerwallManager_) return;
  offerwallManager_->onOfferwallCreditAvaible.RemoveAllOf(this);
  offerwallManager_->onOfferwallCreditAvaible.Add(this, &ToolAdsManager::OnOfferwallCreditReceived);
}

void ToolAdsManager::LoadLevelPlayEvents() {
  // Both Init and the event can lead here; the flag keeps the handlers from being added twice.
  if (!adsManager_ || itsSubscribed_) return;
  if (const auto videos = Videos()) {
    videos->onAdAvaible.Add(this, &ToolAdsManager::OnAdStatusChanged);
    videos->onVideoAdHasEnded.Add(this, &ToolAdsManager::OnVideoHasFinished);
  }
  if (const auto interstitials = Interstitials()) {
    interstitials->onInterstitialClicEvent.Add(this, &ToolAdsManager::OnInterstitialClicked);
    interstitials->onInterstitialOpened.Add(this, &ToolAdsManager::OnInterstitialShowed);
    interstitials->onInterstitialClosed.Add(this, &ToolAdsManager::OnInterstitialClosed);
    interstitials->onInterstitialLoaded.Add(this, &ToolAdsManager::OnInterstitialLoaded);
  }
  itsSubscribed_ = true;
  isShowingAds_ = false;
}

void ToolAdsManager::OnDisable() {
  // These two handlers come from Init and may exist without the ones below, so they go before the
  // test of itsSubscribed_.
  LevelPlayAds::OnLevelPlayInitialized.RemoveAllOf(this);
  if (offerwallManager_) offerwallManager_->onOfferwallCreditAvaible.RemoveAllOf(this);
  if (!std::exchange(itsSubscribed_, false)) return;
  isShowingAds_ = false;
  if (!adsManager_ || !adsManager_->LevelPlayAd()) return;
  if (const auto videos = Videos()) {
    videos->onAdAvaible.RemoveAllOf(this);
    videos->onVideoAdHasEnded.RemoveAllOf(this);
  }
  if (const auto interstitials = Interstitials()) {
    interstitials->onInterstitialClicEvent.RemoveAllOf(this);
    interstitials->onInterstitialOpened.RemoveAllOf(this);
    interstitials->onInterstitialClosed.RemoveAllOf(this);
    interstitials->onInterstitialLoaded.RemoveAllOf(this);
  }
}

void ToolAdsManager::ShowVideoAd(VideoEnded callback, const std::string& placementName) {
  videoEndCallback_ = std::move(callback);
  isShowingAds_ = true;
  if (adsManager_)
    SaveManager::SetGlobalVar("LastVideoAdShown", Glimmerbark::TimeManager::NTimeManager::CurrentTime());
  // Without the subscription no end of the video would be reported, so the caller is answered now.
  if (!itsSubscribed_ || !Videos()) return AnswerUnoffered();
  if (loaderObject_) loaderObject_->SetActive(true);
  Videos()->ShowRewardedVideo(placementName);
}

void ToolAdsManager::AnswerUnoffered() {
  // The member is emptied before the call, so a callback that asks for another video can store its
  // own callback there without losing it. The answer carries an empty reward and false.
  std::exchange(videoEndCallback_, {})({}, false);
  // The callback may have asked for the next video.
  isShowingAds_ = bool(videoEndCallback_);
}

void ToolAdsManager::OnVideoHasFinished(const services::Placement& placement, bool completed,
                                        const std::string& placementName, const services::AdError* error) {
  const bool isDefault = placement.name == services::Placement::kDefaultName;
  // A video reported under the default placement is booked under the name that came with the
  // event: the default with "shop" becomes "shop", while a placement called "daily" keeps its
  // name.
  const PlacementReward reward{isDefault ? placementName : placement.name, placement.rewardName,
                               double(placement.rewardAmount)};
  engine::Log("Glim OnVideoHasFinished");
  // Hidden before the callback runs, because the callback may start the next video and show the
  // loader again.
  if (loaderObject_) loaderObject_->SetActive(false);
  SendVideoResult(reward.PlacementName, completed, error);
  std::exchange(videoEndCallback_, {})(reward, completed);
  LevelPlayAds::CreateSegment(2);
  if (completed) GkAnalyticsAdapter::SendEvent("AdWatched", {{"placement", reward.PlacementName}});
  // The callback may have asked for the next video.
  isShowingAds_ = bool(videoEndCallback_);
}

bool ToolAdsManager::IsAdAvaible() const {
  return Application::IsEditor() || (Videos() && Videos()->adReady());
}

// Says only that the placement has not reached its cap, not that a video is loaded.
bool ToolAdsManager::IsAdCappedAvailable(const std::string& placementName) const {
  return !services::Get<AdMediation>().IsCapped(placementName);
}

int ToolAdsManager::GetRewardVideoAd(const std::string& placementName) const {
  const auto placement = services::Get<AdMediation>().FindPlacement(placementName);
  // An unknown placement gives -1, which stays distinct from a reward of 0.
  return placement ? placement->rewardAmount : -1;
}

void ToolAdsManager::ShowInterstitial(Callback<bool> callback, const std::string& placement) {
  // Shares its slot with the onClosed of LoadInterstitial, so the callback passed here takes that
  // one's place.
  onInterstitialClosedCallback_ = std::move(callback);
  if (const auto interstitials = Interstitials()) interstitials->ShowInterstitial(placement);
}

// True means that loading was requested; onLoaded tells when it is done. The callbacks are stored
// before the request so that an early answer finds them, and the two early refusals leave the old
// ones untouched.
bool ToolAdsManager::LoadInterstitial(Callback<> onLoaded, Callback<> onShown, Callback<bool> onClosed) {
  if (!adsManager_) return false;
  if (!LevelPlayAds::Initialized()) {
    engine::LogError("Ads Manager is not initialized yet");
    return false;
  }
  onInterstitialLoadedCallback_ = std::move(onLoaded);
  onInterstitialShowedCallback_ = std::move(onShown);
  onInterstitialClosedCallback_ = std::move(onClosed);
  if (Interstitials()) Interstitials()->LoadInterstitial();
  return static_cast<bool>(Interstitials());
}

// Serves one click, since OnInterstitialClicked takes it out; set it again for the next.
void ToolAdsManager::SetInterstitialClickAction(Callback<> callback) {
  onIntertitialClickCallback_ = std::move(callback);
}

bool ToolAdsManager::IsInterstitialAvaible() const {
  if (Application::IsEditor()) return true;
  if (!adsManager_) return false;
  if (LevelPlayAds::Initialized()) return IsInterstitialReady();
  engine::Log("LevelPlayad is not Initialized yet");
  return false;
}

bool ToolAdsManager::IsInterstitialReady() const { return Interstitials() && Interstitials()->IsReady(); }

bool ToolAdsManager::IsInterstitialPlacementCapped(const std::string& placement) const {
  return adsManager_ && services::Get<AdMediation>().IsCapped(placement);
}

// Each callback leaves its member before it runs, so it can register its successor.
void ToolAdsManager::OnInterstitialLoaded() { std::exchange(onInterstitialLoadedCallback_, {})(); }
void ToolAdsManager::OnInterstitialShowed() { std::exchange(onInterstitialShowedCallback_, {})(); }
void ToolAdsManager::OnInterstitialClicked() { std::exchange(onIntertitialClickCallback_, {})(); }

void ToolAdsManager::OnInterstitialClosed(bool closed) {
  std::exchange(onInterstitialClosedCallback_, {})(closed);
}

void ToolAdsManager::ShowOfferwall(Callback<> callback) {
  onOfferwallLoadedS_ = std::move(callback);
  if (!adsManager_ || !offerwallManager_) return OnOfferwallOpen();
  offerwallManager_->onOfferwallLoadedS.RemoveAllOf(this);
  // Subscribed before the call, because a refusal raises the event inside ShowOfferwall itself.
  offerwallManager_->onOfferwallLoadedS.Add(this, &ToolAdsManager::OnOfferwallOpen);
  offerwallManager_->ShowOfferwall();
}

void ToolAdsManager::OnOfferwallCreditReceived(int ammount) {
  // Amounts below 1 raise nothing. Listeners receive Paid as a callback and choose the currency it
  // credits.
  if (ammount >= 1) onOfferwallCreditAvaible.Invoke({this, &ToolAdsManager::Paid}, ammount);
}

// The event is sent even without a currency. With one holding 100 and an amount of 25, the new
// value is 125.
void ToolAdsManager::Paid(Currency* currency, int amount) {
  EventFunnel::SendEvents("Ad_Offerwall", {{"RewardAmount", amount}});
  if (currency) currency->SetValue(currency->GetValue<int>() + amount);
}

void ToolAdsManager::LoadBanner(Callback<> onLoaded, Callback<> onClicked, services::BannerPosition position,
                                std::optional<services::BannerSize> size, const std::string& placementName,
                                bool displayOnLoad, bool respectSafeArea) {
  const auto banners = Banners();
  // Neither callback is kept when there is no banner manager.
  if (!banners) return;
  banners->Configure(position, size, placementName, displayOnLoad, respectSafeArea);
  banners->Load();
  banners->OnBannerLoaded = std::move(onLoaded);
  banners->OnBannerClicked = std::move(onClicked);
}

void ToolAdsManager::ShowBanner() {
  if (const auto banners = Banners()) banners->ShowBanner();
}

void ToolAdsManager::HideBanner() {
  if (const auto banners = Banners()) banners->HideBanner();
}

void ToolAdsManager::DestroyBanner() {
  if (const auto banners = Banners()) banners->DestroyBanner();
}

void ToolAdsManager::ToggleAutoRefresh(bool refreshes) {
  if (const auto banners = Banners()) refreshes ? banners->ResumeAutoRefresh() : banners->PauseAutoRefresh();
}
