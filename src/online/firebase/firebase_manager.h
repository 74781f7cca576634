#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/scene/per_world.h"
#include "online/account/account_events.h"
#include "online/account/auth_providers_manager.h"
#include "online/account/firebase_error_handler.h"
#include "online/analytics/event_funnel.h"
#include "online/firebase/singleton.h"
#include "services/firebase/firebase_app.h"

namespace services {
struct DatabaseSnapshot;
struct PushMessage;
struct TaskResult;
}  // namespace services

/// Starts the Firebase services that its flags ask for, unless the player is a minor, and reports how far the
/// tutorial got.
class FirebaseManager : public GlimFirebase::Singleton<FirebaseManager>,
                        public EventFunnel,
                        public AccountEvents {
 public:
  static constexpr std::size_t kMaxLogSize = 16382;

  static void Describe(engine::Type<FirebaseManager>& type);

  // Each world's services, tutorial and cheat hub start anew, and so does what the manager knows of them.

  /// Gets a push message's cheat bundle, and the name to count it under or an empty one. The cheat hub sets
  /// it; without a hub, a bundle is ignored.
  static inline engine::PerWorld<engine::Callback<const std::string&, const std::string&>> redeemCheats;
  /// The order number of the tutorial step that finished last in this run. The tutorial steps set it.
  static inline engine::PerWorld<std::optional<int>> lastFinishedTutorialStep;

  // Known once the manager has started.
  static inline engine::PerWorld<std::string> sysDeviceId;
  static inline engine::PerWorld<std::string> analyticsSesionInfo;
  /// The device's address for push messages; empty until one has arrived.
  static inline engine::PerWorld<std::string> tokenCM;

  bool usesRemoteConfig = false;
  bool usesMessaging = false;
  bool usesAnalytics = true;
  bool usesDatabase = false;
  std::string topic = "TestTopic";

  static bool MessagingInitialized() { return *messagingInitialized; }
  static bool DatabaseInitialized() { return *databaseInitialized; }
  static bool RemoteConfigInitialized() { return *remoteConfigInitialized; }

  /// The save variable that says whether the main tutorial is finished.
  const engine::Guid& FinishedTuto() const { return finishedTuto; }
  AuthProvidersManager& GetAuthProvidersManager() { return authProvidersManager; }
  FirebaseErrorHandler& GetErrorHandler() { return errorHandler; }
  services::DependencyStatus GetDependencyStatus() const { return dependencyStatus; }

  void InitFirebase();
  /// Reports that the main tutorial is complete.
  static void FTUE();
  void AppStartEvent() const;

  void GetCMToken(bool showToast);
  void ToggleTokenOnInit();
  static void SubscribeNotification(const std::string& topic);
  static void UnsubscribeNotification(const std::string& topic);

  /// Whether the task completed.
  bool LogTaskCompletion(const services::TaskResult& task, std::string_view operation);
  /// Also keeps the line in `LogText`, which loses its oldest lines beyond `kMaxLogSize`.
  void DebugLog(std::string_view text);
  const std::string& LogText() const { return logText; }

 protected:
  virtual void InitializeDatabase();
  virtual void OnTokenReceived(const std::string& token);

 private:
  void OnStart() override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override { ReportUnfinishedTutorial(); }
  void OnDestroy() override;

  void StartServices(services::DependencyStatus status);
  void InitializeRemoteConfig();
  void HandleValueChanged(const services::DatabaseSnapshot& snapshot);
  void ReportUnfinishedTutorial() const;

  void InitializeMessaging();
  engine::Routine RerequestToken();
  void OnMessageReceived(const services::PushMessage& message);
  engine::Callback<const services::TaskResult&> CompletionLogger(std::string operation);

  static inline engine::PerWorld<bool> messagingInitialized;
  static inline engine::PerWorld<bool> databaseInitialized;
  static inline engine::PerWorld<bool> remoteConfigInitialized;

  engine::Guid finishedTuto = engine::Guid::Parse("91e28a3b-9a88-47c6-8d8c-975327751534");
  services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
  engine::DateTime startingAppTime;
  std::string logText;
  engine::RoutineHandle tokenRequest;
  AuthProvidersManager authProvidersManager;
  FirebaseErrorHandler errorHandler;
};
