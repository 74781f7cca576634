/*
 * Brings the ad module up once per world and tears it down again. Init reads the settings and the
 * save, picks the handlers, then runs the consent tasks one after another. When they are done, or
 * at once if there are none, the handlers start in turn, and a routine keeps trying until the
 * first ads can be requested. The lookups at the end are shared with the rest of AdsManager, and
 * UnloadStatic returns everything to a state from which Init can run again.
 */
#include "engine/preferences/preferences.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/startup/game_loading.h"
#include "pipkin/startup/initializer.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/ads/consent_tasks.h"
#include "pipkin/template/ads/providers/ad_dummy_handler.h"
#include "pipkin/template/ads/providers/ad_mob_handler.h"
#include "pipkin/template/ads/providers/level_play_handler.h"
#include "pipkin/tween/tween.h"
#include "services/consent/consent.h"

// From the settings to the first ads: the choice of providers, consent, and their start.

namespace Pipkin {

using engine::EnumName;
using engine::Preferences;
using services::ConsentStatus;

void AdsManager::Init(engine::Ref<MonetizationSettings> monetizationSettings) {
  // The flag is set even if the settings turn out to be missing, so a later call only warns until
  // UnloadStatic clears it.
  if (std::exchange(world_->isModuleInitialized, true))
    return engine::LogWarning("[AdsManager]: Module already exists!");
  world_->isFirstAdLoaded = false;
  world_->settings = monetizationSettings->adsSettings;
  // Fetched before the settings are checked, so DisableForcedAd can still record its change when
  // there are none.
  world_->save = SaveController::GetSaveObject<AdSave>("advertisement_forced_ad");
  if (!world_->settings) return engine::LogError("[AdsManager]: Settings don't exist!");

  const bool isFirstLaunch = !Preferences::HasKey(FIRST_LAUNCH_PREFS);
  // Written at once, so the longer or shorter first-start delay applies to a single launch.
  if (isFirstLaunch) Preferences::SetInt(FIRST_LAUNCH_PREFS, 1);
  SetInterstitialDelayTime(isFirstLaunch ? world_->settings->interstitialFirstStartDelay
                                         : world_->settings->interstitialStartDelay);
  // Must be in place before consent ends, since LoadingTaskCompleted queues the start of the
  // providers and this component drains that queue.
  Initializer::Instance()->GetObject().GetOrAddComponent<AdEventExecutor>();
  ChooseHandlers(monetizationSettings);
  WarnOfMissingHandlers();
  GatherConsent(monetizationSettings);
}

void AdsManager::ChooseHandlers(engine::Ref<MonetizationSettings> monetizationSettings) {
  // AD_PROVIDERS owns the handlers, while advertisingActiveModules merely refers to them and must
  // not outlive it. A handler that isn't enabled stays in the first list without linked settings.
  world_->AD_PROVIDERS.push_back(std::make_unique<AdDummyHandler>());
  world_->AD_PROVIDERS.push_back(std::make_unique<AdMobHandler>());
  world_->AD_PROVIDERS.push_back(std::make_unique<LevelPlayHandler>());
  for (const auto& handler : world_->AD_PROVIDERS) {
    if (!IsModuleEnabled(handler->ProviderType())) continue;
    handler->LinkSettings(monetizationSettings);
    world_->advertisingActiveModules.push_back(handler.get());
  }
}

void AdsManager::WarnOfMissingHandlers() {
  const auto check = [](AdProvider provider, const std::string& start) {
    // Catches a provider that the settings name but the active list lacks, such as MotorAdsLegacy,
    // for which no handler is created.
    if (provider == AdProvider::Disable || IsModuleActive(provider)) return;
    Monetization::LogVerbose(start + EnumName(provider) + ") is selected, but isn't active!",
                             engine::LogLevel::Warning);
  };
  check(world_->settings->bannerType, "[AdsManager]: Banner type (");
  check(world_->settings->interstitialType, "[AdsManager]: Interstitial type (");
  check(world_->settings->rewardedVideoType, "[AdsManager]: Rewarded Video type (");
}

void AdsManager::GatherConsent(engine::Ref<MonetizationSettings> monetizationSettings) {
  if (world_->settings->isUMPEnabled)
    world_->loadingTasks.push_back(std::make_shared<UMPLoadingTask>(monetizationSettings));
  if (world_->settings->isIDFAEnabled) world_->loadingTasks.push_back(std::make_shared<IDFALoadingTask>());
  // Without tasks the providers start inside Init, which is why the handlers are chosen before
  // this runs.
  world_->loadingTasks.empty() ? InitializeModules(world_->settings->loadAdsOnStart) : RunNextTask();
}

void AdsManager::RunNextTask() {
  // Subscribed before the task is handed over, so its completion can't be missed. The queue must
  // not be empty here.
  world_->loadingTasks.front()->OnTaskCompleted.Add(&LoadingTaskCompleted);
  GameLoading::AddTask(world_->loadingTasks.front());
  world_->loadingTasks.pop_front();
}

void AdsManager::LoadingTaskCompleted(LoadingTask::CompleteStatus status) {
  // A failed task ends the chain: neither the remaining tasks nor the providers are started from
  // here.
  if (status == LoadingTask::CompleteStatus::Failed) return;
  if (!world_->loadingTasks.empty()) return RunNextTask();
  // Queued rather than called, so the providers start on the main thread whichever thread finished
  // the task.
  CallEventInMainThread([] { InitializeModules(world_->settings->loadAdsOnStart); });
}

void AdsManager::InitializeModules(bool loadAds, std::size_t firstHandler) {
  // Starts one handler at a time, and the answer of each leads to the next index. With two active
  // handlers the calls get 0, 1 and 2, and 2 ends the chain. A failure is logged and doesn't hold
  // up the rest.
  if (firstHandler == world_->advertisingActiveModules.size()) return loadAds ? TryToLoadFirstAds() : void();
  const auto handler = world_->advertisingActiveModules[firstHandler];
  const std::string name = EnumName(handler->ProviderType());
  const auto goOn = [=](bool started) {
    started ? Monetization::LogVerbose(fmt::format("[AdsManager]: {0} initialized successfully.", name))
            : engine::LogError("[AdsManager]: {0} failed to initialize.", name);
    InitializeModules(loadAds, firstHandler + 1);
  };
  engine::Log("[AdsManager]: {0} is trying to initialize!", name);
  handler->InitAsync({handler, goOn});
}

void AdsManager::TryToLoadFirstAds() {
  // The handle is kept after the routine ends, so the first ads are loaded once per world.
  if (world_->firstAdsRoutine) return;
  engine::Log("[AdsManager]: Loading first ads..");
  world_->firstAdsRoutine = Tween::InvokeCoroutine(KeepLoadingFirstAds());
}

engine::Routine AdsManager::KeepLoadingFirstAds() {
  co_await engine::Seconds{1};
  // Each wait is a second longer than the last: the attempts come about 1, 2, 4 and 7 seconds
  // after the start, with no upper limit.
  for (double seconds = 1; !LoadFirstAds(); ++seconds) co_await engine::Seconds{seconds};
  Monetization::LogVerbose("[AdsManager]: First ads have loaded!");
}

bool AdsManager::LoadFirstAds() {
  if (!world_->settings) return false;
  if (world_->isFirstAdLoaded) return true;
  if (world_->settings->isIDFAEnabled && !IsIDFADetermined()) return false;
  for (const auto choice : {world_->settings->bannerType, world_->settings->interstitialType,
                            world_->settings->rewardedVideoType}) {
    // One chosen provider that hasn't started holds back the ads of all three types.
    if (choice != AdProvider::Disable && !IsModuleInititalized(choice)) return false;
  }
  RequestRewardBasedVideo();
  RequestInterstitial();
  ShowBanner();
  // Means that the requests have been sent, not that an ad has arrived.
  return world_->isFirstAdLoaded = true;
}

void AdsManager::UnloadStatic() {
  // Stopped first, because the reset below drops the handle and the state that the routine reads.
  if (const auto routine = world_->firstAdsRoutine) routine->Stop();
  *world_ = {};

  ForcedAdDisabled.Clear();
  AdProviderInitialized.Clear();
  for (auto* event : {&AdLoaded, &AdDisplayed, &AdClosed}) event->Clear();
  InterstitialConditions->clear();
  // Other threads may still be queueing, so the clear needs the lock. Results that are waiting are
  // dropped without being delivered.
  const std::scoped_lock lock(queueMutex_);
  mainThreadEvents_->clear();
}

bool AdsManager::IsModuleEnabled(AdProvider provider) {
  return Monetization::IsActive() && provider != AdProvider::Disable && world_->settings &&
         world_->settings->Uses(provider);
}

engine::Ref<AdProviderHandler> AdsManager::GetAdProvider(AdProvider provider) {
  for (const auto handler : world_->advertisingActiveModules) {
    if (handler->ProviderType() == provider) return handler;
  }
  return nullptr;
}

engine::Ref<AdProviderHandler> AdsManager::ReadyHandler(AdProvider provider) {
  const auto handler = GetAdProvider(provider);
  // Null covers both a provider that isn't in use and one whose start hasn't succeeded, so callers
  // need a single check.
  return handler && handler->IsInitialized() ? handler : nullptr;
}

bool AdsManager::CheckUMPEnabled() {
  if (world_->settings && world_->settings->isUMPEnabled) return true;
  Monetization::LogVerbose("[AdsManager]: UMP is disabled in Monetization Settings!",
                           engine::LogLevel::Warning);
  return false;
}

bool AdsManager::CanRequestAds() {
  // With UMP off the answer is false, so a caller that waits for this needs UMP to be enabled.
  if (!CheckUMPEnabled()) return false;
  const ConsentStatus status = services::Get<services::Consent>().Status();
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

ConsentRequirementStatus AdsManager::GetConsentStatus() {
  const auto status =
      CheckUMPEnabled() ? services::Get<services::Consent>().Status() : ConsentStatus::Unknown;
  if (status == ConsentStatus::Unknown) return ConsentRequirementStatus::Unknown;
  // Every other known status counts as Required, even Obtained: a player who has agreed can
  // request ads and must still be able to change the answer.
  return status == ConsentStatus::NotRequired ? ConsentRequirementStatus::NotRequired
                                              : ConsentRequirementStatus::Required;
}

void AdsManager::ResetConsentState() {
  if (CheckUMPEnabled()) services::Get<services::Consent>().Reset();
}

}  // namespace Pipkin
