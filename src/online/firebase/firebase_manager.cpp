/*
 * Brings up the Firebase services step by step and reports sessions and tutorial progress. OnStart
 * leads to InitFirebase, whose dependency check calls back StartServices, and that starts the
 * services whose flags are set. Changes to the device's database record arrive in
 * HandleValueChanged and end in the preferences. The tutorial reports store the time the app was
 * left, which AppStartEvent reads in a later session.
 */
#include "online/firebase/firebase_manager.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/types/library_codecs.h"
#include "foundation/save/save_manager.h"
#include "online/analytics/firebase_analytics_manager.h"
#include "online/firebase/database_mirror.h"
#include "services/analytics/engine_analytics.h"
#include "services/firebase/database.h"
#include "services/firebase/messaging.h"
#include "services/firebase/remote_config.h"

namespace {

using engine::DateTime;
using engine::Preferences;

constexpr std::string_view kLeftAtKey = "ApplicationQuitPause";

std::string DeviceRecordPath() { return "Users/" + engine::Application::GetDevice().identifier; }

// Besides sending the event, this stores the current time, from which AppStartEvent counts
// time_since_last_session.
void ReportTutorial(const char* complete, int step) {
  Preferences::SetString(kLeftAtKey, DateTime::Now().ToString());
  Preferences::SetString("tutorialTracking", "true");
  EventFunnel::SendEvents("FTUE", {{"complete", complete}, {"stepTutorial", step}});
}

}  // namespace

void FirebaseManager::Describe(engine::Type<FirebaseManager>& type) {
  type.Field("usesRemoteConfig", &FirebaseManager::usesRemoteConfig)
      .Field("usesMessaging", &FirebaseManager::usesMessaging)
      .Field("usesAnalytics", &FirebaseManager::usesAnalytics)
      .Field("usesDatabase", &FirebaseManager::usesDatabase)
      .Field("topic", &FirebaseManager::topic)
      .Field("finishedTuto", &FirebaseManager::finishedTuto);
}

void FirebaseManager::OnStart() {
  // A second copy, which Singleton destroys, must not report the start or bring up the services
  // again.
  if (!IsInstance()) return;
  *sysDeviceId = engine::Application::GetDevice().identifier;
  *analyticsSesionInfo = services::Get<services::EngineAnalytics>().UserId();
  // Taken before the services start, so that loadingTime in AppStartEvent includes their start.
  startingAppTime = DateTime::Now();
  FirebaseAnalyticsManager::SendMotorAnalitics("AppStart");
  InitFirebase();
}

void FirebaseManager::OnAppFocus(bool focused) {
  focused ? SendEvents("OnFocusApp") : ReportUnfinishedTutorial();
}

void FirebaseManager::OnDestroy() {
  if (!IsInstance()) return;
  services::Get<services::Messaging>().messageReceived.RemoveAllOf(this);
  if (!usesDatabase) return;
  // The path and handler are the pair that InitializeDatabase gave to Listen; change them
  // together.
  services::Get<services::Database>().StopListening(DeviceRecordPath(),
                                                    {this, &FirebaseManager::HandleValueChanged});
}

void FirebaseManager::InitFirebase() {
  // Returns before the dependency check, so StartServices is not reached for a minor.
  if (CCPA::isMinor()) return;
  services::Get<services::FirebaseApp>().CheckAndFixDependencies({this, &FirebaseManager::StartServices});
}

void FirebaseManager::StartServices(services::DependencyStatus status) {
  dependencyStatus = status;
  // On failure no service starts, and the status stays readable through GetDependencyStatus.
  if (status != services::DependencyStatus::Available) {
    return engine::LogError("Could not resolve all Firebase dependencies: {}", engine::EnumName(status));
  }
  if (usesRemoteConfig) InitializeRemoteConfig();
  if (usesMessaging) InitializeMessaging();
  if (usesAnalytics) FirebaseAnalyticsManager::InitializeAnalytics(finishedTuto);
  if (usesDatabase) InitializeDatabase();
  engine::Log("its ok: {}", engine::ToText(AnalyticsInitialized()));
}

void FirebaseManager::InitializeRemoteConfig() {
  if (*remoteConfigInitialized) return;
  const services::RemoteConfig::Values defaults{{"config_test_string", "default local string"},
                                                {"config_test_int", 1},
                                                {"config_test_float", 1.0},
                                                {"config_test_bool", false}};
  // The flag turns true once the defaults are in place, not when they are requested.
  const auto onReady = [this] {
    DebugLog("RemoteConfig configured and ready!");
    *remoteConfigInitialized = true;
  };
  services::Get<services::RemoteConfig>().SetDefaults(defaults, {this, onReady});
}

void FirebaseManager::InitializeDatabase() {
  if (!IsEnabled()) return;
  services::Get<services::Database>().Listen(DeviceRecordPath(),
                                             {this, &FirebaseManager::HandleValueChanged});
  *databaseInitialized = true;
}

void FirebaseManager::HandleValueChanged(const services::DatabaseSnapshot& snapshot) {
  // An error leaves the mirrored preferences as they were.
  if (snapshot.error) return engine::LogError(*snapshot.error);
  // The player may have opted out, or given an age under 16, since the listener started.
  if (snapshot.json && IsEnabled()) MirrorDeviceRecord(*snapshot.json);
}

// Sends step 0 if no step has finished in this run.
void FirebaseManager::FTUE() { ReportTutorial("true", lastFinishedTutorialStep->value_or(0)); }

void FirebaseManager::ReportUnfinishedTutorial() const {
  // There is nothing to report before a first step finishes in this run, or once the save says the
  // tutorial is done.
  if (!*lastFinishedTutorialStep || SaveManager::GetPersistentVariable(finishedTuto, false)) return;
  ReportTutorial("false", **lastFinishedTutorialStep);
}

void FirebaseManager::AppStartEvent() const {
  const DateTime now = DateTime::Now();
  // A missing or unreadable time falls back to now, which gives 0 seconds since the last session.
  const DateTime leftAt = DateTime::TryParse(Preferences::GetString(kLeftAtKey)).value_or(now);
  SendEvents("appStart", {{"loadingTime", (now - startingAppTime).TotalSeconds()},
                          {"time_since_last_session", (now - leftAt).TotalSeconds()}});
  engine::Log("appStart");
}

void FirebaseManager::DebugLog(std::string_view text) {
  engine::Log(text);
  // Whole lines are dropped from the front until the text fits. With 16380 characters kept, a text
  // of 9 makes 16390, so lines go until at most 16382 are left. A single line longer than the
  // limit empties the log.
  logText.append(text).push_back('\n');
  while (logText.size() > kMaxLogSize) logText.erase(0, logText.find('\n') + 1);
}
