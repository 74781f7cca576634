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
  if (std::exchange(isModuleInitialized_, true))
    return engine::LogWarning("[AdsManager]: Module already exists!");
  isFirstAdLoaded_ = false;
  settings_ = monetizationSettings->adsSettings;
  save_ = SaveController::GetSaveObject<AdSave>("advertisement_forced_ad");
  if (!settings_) return engine::LogError("[AdsManager]: Settings don't exist!");

  const bool isFirstLaunch = !Preferences::HasKey(FIRST_LAUNCH_PREFS);
  if (isFirstLaunch) Preferences::SetInt(FIRST_LAUNCH_PREFS, 1);
  SetInterstitialDelayTime(isFirstLaunch ? settings_->interstitialFirstStartDelay
                                         : settings_->interstitialStartDelay);
  Initializer::Instance()->GetObject().GetOrAddComponent<AdEventExecutor>();
  ChooseHandlers(monetizationSettings);
  WarnOfMissingHandlers();
  GatherConsent(monetizationSettings);
}

void AdsManager::ChooseHandlers(engine::Ref<MonetizationSettings> monetizationSettings) {
  AD_PROVIDERS.push_back(std::make_unique<AdDummyHandler>());
  AD_PROVIDERS.push_back(std::make_unique<AdMobHandler>());
  AD_PROVIDERS.push_back(std::make_unique<LevelPlayHandler>());
  for (const auto& handler : AD_PROVIDERS) {
    if (!IsModuleEnabled(handler->ProviderType())) continue;
    handler->LinkSettings(monetizationSettings);
    advertisingActiveModules_.push_back(handler.get());
  }
}

void AdsManager::WarnOfMissingHandlers() {
  const auto check = [](AdProvider provider, const std::string& start) {
    if (provider == AdProvider::Disable || IsModuleActive(provider)) return;
    Monetization::LogVerbose(start + EnumName(provider) + ") is selected, but isn't active!",
                             engine::LogLevel::Warning);
  };
  check(settings_->bannerType, "[AdsManager]: Banner type (");
  check(settings_->interstitialType, "[AdsManager]: Interstitial type (");
  check(settings_->rewardedVideoType, "[AdsManager]: Rewarded Video type (");
}

void AdsManager::GatherConsent(engine::Ref<MonetizationSettings> monetizationSettings) {
  if (settings_->isUMPEnabled)
    loadingTasks_.push_back(std::make_shared<UMPLoadingTask>(monetizationSettings));
  if (settings_->isIDFAEnabled) loadingTasks_.push_back(std::make_shared<IDFALoadingTask>());
  loadingTasks_.empty() ? InitializeModules(settings_->loadAdsOnStart) : RunNextTask();
}

void AdsManager::RunNextTask() {
  loadingTasks_.front()->OnTaskCompleted.Add(&LoadingTaskCompleted);
  GameLoading::AddTask(loadingTasks_.front());
  loadingTasks_.pop_front();
}

void AdsManager::LoadingTaskCompleted(LoadingTask::CompleteStatus status) {
  if (status == LoadingTask::CompleteStatus::Failed) return;
  if (!loadingTasks_.empty()) return RunNextTask();
  CallEventInMainThread([] { InitializeModules(settings_->loadAdsOnStart); });
}

void AdsManager::InitializeModules(bool loadAds, std::size_t firstHandler) {
  if (firstHandler == advertisingActiveModules_.size()) return loadAds ? TryToLoadFirstAds() : void();
  const auto handler = advertisingActiveModules_[firstHandler];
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
  if (firstAdsRoutine_) return;
  engine::Log("[AdsManager]: Loading first ads..");
  firstAdsRoutine_ = Tween::InvokeCoroutine(KeepLoadingFirstAds());
}

engine::Routine AdsManager::KeepLoadingFirstAds() {
  co_await engine::Seconds{1};
  for (double seconds = 1; !LoadFirstAds(); ++seconds) co_await engine::Seconds{seconds};
  Monetization::LogVerbose("[AdsManager]: First ads have loaded!");
}

bool AdsManager::LoadFirstAds() {
  if (!settings_) return false;
  if (isFirstAdLoaded_) return true;
  if (settings_->isIDFAEnabled && !IsIDFADetermined()) return false;
  for (const auto choice :
       {settings_->bannerType, settings_->interstitialType, settings_->rewardedVideoType}) {
    if (choice != AdProvider::Disable && !IsModuleInititalized(choice)) return false;
  }
  RequestRewardBasedVideo();
  RequestInterstitial();
  ShowBanner();
  return isFirstAdLoaded_ = true;
}

void AdsManager::UnloadStatic() {
  isModuleInitialized_ = waitingForRewardVideoCallback_ = false;
  isBannerActive_ = true;
  lastInterstitialTime_ = 0;
  settings_ = nullptr;
  save_ = nullptr;
  rewardedVideoCallback_ = interstitalCallback_ = nullptr;
  advertisingActiveModules_.clear();
  AD_PROVIDERS.clear();
  loadingTasks_.clear();
  if (const auto routine = std::exchange(firstAdsRoutine_, {})) routine->Stop();

  ForcedAdDisabled.Clear();
  AdProviderInitialized.Clear();
  for (auto* event : {&AdLoaded, &AdDisplayed, &AdClosed}) event->Clear();
  InterstitialConditions.clear();
  const std::scoped_lock lock(queueMutex_);
  mainThreadEvents_.clear();
}

bool AdsManager::IsModuleEnabled(AdProvider provider) {
  return Monetization::IsActive() && provider != AdProvider::Disable && settings_ &&
         settings_->Uses(provider);
}

engine::Ref<AdProviderHandler> AdsManager::GetAdProvider(AdProvider provider) {
  for (const auto handler : advertisingActiveModules_) {
    if (handler->ProviderType() == provider) return handler;
  }
  return nullptr;
}

engine::Ref<AdProviderHandler> AdsManager::ReadyHandler(AdProvider provider) {
  const auto handler = GetAdProvider(provider);
  return handler && handler->IsInitialized() ? handler : nullptr;
}

bool AdsManager::CheckUMPEnabled() {
  if (settings_ && settings_->isUMPEnabled) return true;
  Monetization::LogVerbose("[AdsManager]: UMP is disabled in Monetization Settings!",
                           engine::LogLevel::Warning);
  return false;
}

bool AdsManager::CanRequestAds() {
  if (!CheckUMPEnabled()) return false;
  const ConsentStatus status = services::Get<services::Consent>().Status();
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

ConsentRequirementStatus AdsManager::GetConsentStatus() {
  const auto status =
      CheckUMPEnabled() ? services::Get<services::Consent>().Status() : ConsentStatus::Unknown;
  if (status == ConsentStatus::Unknown) return ConsentRequirementStatus::Unknown;
  return status == ConsentStatus::NotRequired ? ConsentRequirementStatus::NotRequired
                                              : ConsentRequirementStatus::Required;
}

void AdsManager::ResetConsentState() {
  if (CheckUMPEnabled()) services::Get<services::Consent>().Reset();
}

}  // namespace Pipkin
