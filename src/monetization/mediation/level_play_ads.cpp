/*
 * Starts the ad mediation and links it to the rest of the game. `Init` stores the formats, starts
 * the service, adds a manager component for each format and sends the privacy, segment and user
 * settings. The service answers through events: success is passed on to the managers and
 * remembered for the world, while failure leads to another try after a growing wait. Paid
 * impressions are reported to analytics and attribution.
 */
#include "monetization/mediation/level_play_ads.h"

#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "foundation/keys/keys_file.h"
#include "foundation/save/save_manager.h"
#include "monetization/mediation/ad_privacy.h"
#include "monetization/mediation/level_play_banner_manager.h"
#include "monetization/mediation/level_play_interstitial_manager.h"
#include "monetization/mediation/level_play_rewarded_video_manager.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "online/attribution/skan_value_updater.h"
#include "online/privacy/ccpa.h"
#include "services/ads/ad_mediation.h"
#include "services/attribution/attribution.h"
#include "shell/platform/native/native_toast.h"

namespace {

using engine::Log;
using engine::Preferences;
using services::AdFormat;
using services::AdMediation;

// Names both the saved variable that `OpenTestSuite` reads and the setting sent to the mediation.
constexpr char kTestSuiteKey[] = "is_test_suite";
constexpr int kUnknownAge = 99;

AdMediation& Mediation() { return services::Get<AdMediation>(); }

void RefuseTestSuite(const std::string& why) {
  Log("OpenTestSuite: {}", why);
  NativeToast::Show(why);
}

void LogRedeemedCheats() {
  if (!Preferences::HasKey("CEMS")) return Log("The preference CEMS does not exist");
  LevelPlayAds::CheatCounts counts;
  LevelPlayAds::checkSubscribeMe(counts);
  Log("------------------");
  for (const auto& [name, count] : counts) Log("The cheat \"{}\" has been redeemed {} time(s)", name, count);
  Log("------------------");
}

}  // namespace

// These events belong to the service and not to this component, so each one added here needs its
// removal in `OnDisable`. The impression handler is static; `this` is given only so that it can be
// removed by owner.
void LevelPlayAds::OnEnable() {
  Mediation().initSucceeded.Add(this, &LevelPlayAds::LevelPlayOnInitSuccess);
  Mediation().initFailed.Add(this, &LevelPlayAds::LevelPlayOnInitFailed);
  Mediation().impression.Add(this, &LevelPlayAds::ImpressionSuccessEventIronSourceAnalytics);
}

void LevelPlayAds::OnDisable() {
  Mediation().initSucceeded.RemoveAllOf(this);
  Mediation().initFailed.RemoveAllOf(this);
  Mediation().impression.RemoveAllOf(this);
}

void LevelPlayAds::OnAppPause(bool paused) { Mediation().SetAppPaused(paused); }

void LevelPlayAds::Init(const std::vector<AdFormat>& levelPlayAdFormats) {
  // Three cases. With the service up and formats stored, this component is done. With the service
  // up but no formats, it is a new component, and only adds its managers. Otherwise the service
  // has yet to start, and the whole sequence below runs.
  if (*initialized && !levelPlayAdFormats_.empty()) return;
  levelPlayAdFormats_ = levelPlayAdFormats;
  if (*initialized) return AddManagers();
  const bool android = engine::Application::GetPlatform() == engine::Platform::Android;
  platformAppKey_ = android ? VeziRivezurev::KeysFile::Ironsource_AndroidNormal()
                            : VeziRivezurev::KeysFile::Ironsource_IOSNormal();
  StartService();
  Initialize();
}

void LevelPlayAds::StartService() const { Mediation().Init(platformAppKey_, levelPlayAdFormats_); }

// The part of the start that is done once. `Retry` calls only `StartService`, so a failed start
// does not add managers again or change the user id.
void LevelPlayAds::Initialize() {
  AddManagers();
  // Only the yes or no matters here; the counts are filled in and dropped. `LogRedeemedCheats` is
  // where they are used.
  if (CheatCounts counts; checkSubscribeMe(counts)) {
    SaveManager::SetGlobalVar(kTestSuiteKey, true);
    Mediation().SetMetaData(kTestSuiteKey, "enable");
  }
  Mediation().SetMetaData("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T");
  const bool minor = CCPA::isMinor();
  SendAdPrivacy(Mediation(), minor);
  CreateSegment(1);
  // A minor is given no user id. An adult gets a new random one on each run of this method, and it
  // is not stored here.
  if (!minor) {
    Mediation().SetUserId(NewAdUserId());
    Preferences::SetString("ADID", "");
  }
  Mediation().SetClientSideCallbacks(true);
  Mediation().SetMetaData("Facebook_IS_CacheFlag", "IMAGE");
}

// Uses `GetOrAddComponent`, so a format listed twice, or a manager already on the object, does not
// lead to a second one. The stored references stay empty for formats that were not asked for.
void LevelPlayAds::AddManagers() {
  engine::SceneObject& object = GetObject();
  for (const AdFormat format : levelPlayAdFormats_) {
    if (format == AdFormat::Rewarded)
      levelPlayRewardedVideoManager_ = object.GetOrAddComponent<LevelPlayRewardedVideoManager>();
    if (format == AdFormat::Interstitial)
      levelPlayInterstitialManager_ = object.GetOrAddComponent<LevelPlayInterstitialManager>();
    if (format == AdFormat::Banner)
      levelPlayBannerManager_ = object.GetOrAddComponent<LevelPlayBannerManager>();
  }
  // The routine is the manager's but is started on this component, and only when rewarded video
  // was asked for.
  if (levelPlayRewardedVideoManager_) StartRoutine(levelPlayRewardedVideoManager_->CheckForIronSourceAD());
}

void LevelPlayAds::LevelPlayOnInitSuccess(const std::string& configuration) {
  Log("[LevelPlayAds] : I got LevelPlayOnInitSuccess: {}", configuration);
  // Managers that are already enabled load their ads on this event. One enabled later has missed
  // it, and must look at `Initialized` instead, as the interstitial manager does.
  OnLevelPlayInitialized.Invoke();
  *initialized = true;
}

void LevelPlayAds::LevelPlayOnInitFailed(const services::AdError& error) {
  StartRoutine(Retry());
  engine::LogError("[LevelPlayAds] : I got LevelPlayOnInitFailed: {}", error.ToString());
}

// Doubles before waiting, so from the initial 1 the waits are 2, 4, 8 seconds and so on. They are
// real seconds, so a game whose time stands still goes on trying. A further failure comes back
// through `LevelPlayOnInitFailed`, which starts this again.
engine::Routine LevelPlayAds::Retry() {
  timeout_ *= 2;
  co_await engine::RealSeconds{timeout_};
  StartService();
}

// Static, so the segment can be sent again with another level without a component at hand. The age
// group comes from `CCPA`, while the age is read from the preferences and is `kUnknownAge` if none
// is stored.
void LevelPlayAds::CreateSegment(int level) {
  Mediation().SetSegment({.name = CCPA::isMinor() ? "minorUsers" : "adultUsers",
                          .level = level,
                          .age = Preferences::GetInt(CCPA::kAgeKey, kUnknownAge),
                          .isPaying = Preferences::GetInt("PremiumUser")});
}

void LevelPlayAds::OpenTestSuite() {
  // The variable is set in `Initialize` on a tester's device and counts as false when missing. On
  // a tester's device before the service is up, only the toast appears; on others the redeemed
  // cheats are also logged.
  if (SaveManager::GetGlobalVar(kTestSuiteKey, false))
    return *initialized ? Mediation().LaunchTestSuite() : RefuseTestSuite("Ironsource isn't initialized");
  RefuseTestSuite("Ironsource isn't in debug mode");
  LogRedeemedCheats();
}

void LevelPlayAds::ImpressionSuccessEventIronSourceAnalytics(const services::AdInfo* impression) {
  if (!impression) return;
  const services::AdInfo& ad = *impression;
  // An impression without a known revenue is still reported, with 0, so that it counts as an
  // impression. Analytics and attribution get the same figure.
  const double revenue = ad.revenue.value_or(0);
  GkAnalyticsAdapter::TrackAdImpressionEvent(ad.adNetwork, ad.placement, ad.adUnit, revenue, ad.instanceName);
  services::Get<services::Attribution>().ReportAdRevenue({.platform = "IronSource",
                                                          .currency = "USD",
                                                          .revenue = revenue,
                                                          .adUnitId = ad.instanceId,
                                                          .adUnitName = ad.instanceName,
                                                          .impressionId = ad.auctionId,
                                                          .networkName = ad.adNetwork,
                                                          .placementName = ad.placement,
                                                          .adType = ad.adUnit});
  SKANValueUpdater::AdWatched();
}
