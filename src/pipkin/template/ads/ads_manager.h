#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "pipkin/save/save_object.h"
#include "pipkin/startup/loading_task.h"
#include "pipkin/template/ads/ad_provider_handler.h"
#include "pipkin/tween/tween_case.h"

namespace Pipkin {

enum class ConsentRequirementStatus { Unknown, NotRequired, Required };
enum class AuthorizationTrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

struct AdSave final : ISaveObject {
  static void Describe(engine::Type<AdSave>& type) {
    type.Field("IsForcedAdEnabled", &AdSave::IsForcedAdEnabled);
  }

  /// Banners and interstitials; rewarded videos stay.
  bool IsForcedAdEnabled = true;
};

/// The template's ads, whichever providers serve them. A show request is never answered inside its call.
class AdsManager {
 public:
  using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;
  using AdsModuleCallback = engine::Event<AdProvider>;
  using AdsEventsCallback = engine::Event<AdProvider, AdType>;
  using AdsBoolCallback = std::function<bool()>;

  /// Drains the main-thread queue in every frame.
  class AdEventExecutor final : public engine::Component {
    void OnFrame() override { Update(); }
  };

  static constexpr std::string_view FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<> ForcedAdDisabled;
  static inline AdsModuleCallback AdProviderInitialized;
  static inline AdsEventsCallback AdLoaded;
  static inline AdsEventsCallback AdDisplayed;
  static inline AdsEventsCallback AdClosed;
  /// Each must agree before an interstitial shows.
  static inline engine::PerWorld<std::vector<AdsBoolCallback>> InterstitialConditions;

  static void Init(engine::Ref<MonetizationSettings> monetizationSettings);
  static void UnloadStatic();
  static engine::Ref<AdsSettings> Settings() { return world_->settings; }

  static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions = false);
  static void RequestInterstitial();
  static bool IsInterstitialLoaded();
  /// No interstitial shows for that many game seconds.
  static void SetInterstitialDelayTime(float seconds);
  static void ResetInterstitialDelayTime() {
    SetInterstitialDelayTime(world_->settings->interstitialShowingDelay);
  }
  static bool CheckInterstitialTime();
  static bool CheckExtraInterstitialCondition();

  static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage = true);
  static void RequestRewardBasedVideo();
  static bool IsRewardBasedVideoLoaded();
  static void ShowErrorMessage() { Monetization::ShowNetworkError(); }

  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  // A disabled banner ignores `ShowBanner`.
  static void EnableBanner();
  static void DisableBanner();
  static bool NeedsRoomForBanner();

  static bool IsForcedAdEnabled() { return !world_->save || world_->save->IsForcedAdEnabled; }
  /// For good. It throws before `Init`, when there is nowhere to keep that.
  static void DisableForcedAd();

  static bool CanRequestAds();
  /// Whether the player must be offered a way to change the answer.
  static ConsentRequirementStatus GetConsentStatus();
  static void ResetConsentState();
  // This platform has no tracking permission to wait for.
  static AuthorizationTrackingStatus GetIDFAStatus() { return AuthorizationTrackingStatus::NOT_DETERMINED; }
  static bool IsIDFADetermined() { return true; }

  /// Chosen by the settings.
  static bool IsModuleEnabled(AdProvider provider);
  /// In use.
  static bool IsModuleActive(AdProvider provider) { return bool(GetAdProvider(provider)); }
  static bool IsModuleInititalized(AdProvider provider) { return bool(ReadyHandler(provider)); }
  /// None unless it is in use.
  static engine::Ref<AdProviderHandler> GetAdProvider(AdProvider provider);
  /// All that there are, in use or not.
  static const std::vector<std::unique_ptr<AdProviderHandler>>& GetProviders() {
    return world_->AD_PROVIDERS;
  }

  // For the handlers.
  static void OnProviderInitialized(AdProvider provider) { AdProviderInitialized.Invoke(provider); }
  static void OnProviderAdLoaded(AdProvider provider, AdType type) { AdLoaded.Invoke(provider, type); }
  static void OnProviderAdDisplayed(AdProvider provider, AdType type);
  static void OnProviderAdClosed(AdProvider provider, AdType type);
  static void ExecuteInterstitialCallback(bool result);
  /// Only the first result of a request counts.
  static void ExecuteRewardVideoCallback(bool result);
  /// The one operation that any thread may call.
  static void CallEventInMainThread(SimpleCallback callback);

 private:
  static void ChooseHandlers(engine::Ref<MonetizationSettings> monetizationSettings);
  static void WarnOfMissingHandlers();
  static void GatherConsent(engine::Ref<MonetizationSettings> monetizationSettings);
  static void RunNextTask();
  static void LoadingTaskCompleted(LoadingTask::CompleteStatus status);
  static void InitializeModules(bool loadAds, std::size_t firstHandler = 0);
  static void TryToLoadFirstAds();
  static engine::Routine KeepLoadingFirstAds();
  static bool LoadFirstAds();

  static void Update();
  static void DrainQueue();
  /// Queues a result, which is delivered even when the module has not been started.
  static void Answer(SimpleCallback result);
  /// Warns when the module is off.
  static bool CheckActive();
  static bool CheckUMPEnabled();
  /// None unless it is in use and initialised.
  static engine::Ref<AdProviderHandler> ReadyHandler(AdProvider provider);
  /// The same for the provider of one type of ad, after `CheckActive`.
  static engine::Ref<AdProviderHandler> HandlerFor(AdProvider AdsSettings::*choice);
  static void ShowAfterLoadingPanel(SimpleCallback show);

  /// What it keeps of the world that runs.
  struct World {
    std::vector<std::unique_ptr<AdProviderHandler>> AD_PROVIDERS;
    std::vector<engine::Ref<AdProviderHandler>> advertisingActiveModules;
    std::deque<std::shared_ptr<LoadingTask>> loadingTasks;
    bool isModuleInitialized = false;
    engine::Ref<AdsSettings> settings;
    std::shared_ptr<AdSave> save;
    /// The game time after which the next interstitial may show.
    double lastInterstitialTime = 0;
    AdvertisementCallback rewardedVideoCallback;
    AdvertisementCallback interstitalCallback;
    bool waitingForRewardVideoCallback = false;
    bool isFirstAdLoaded = false;
    bool isBannerActive = true;
    std::optional<engine::RoutineHandle> firstAdsRoutine;
    TweenCasePtr delayTweenCase;
    TweenCasePtr lateRewardCase;
  };
  static engine::PerWorld<World> world_;
  /// Any thread may queue: it is read and written only under the lock, which belongs to the process.
  static inline std::mutex queueMutex_;
  static inline engine::PerWorld<std::vector<SimpleCallback>> mainThreadEvents_;
};

inline engine::PerWorld<AdsManager::World> AdsManager::world_;

}  // namespace Pipkin
