/*
 * Handles push messages: it obtains the device's token, subscribes to topics and passes on what a
 * message carries. The token comes either from the tokenReceived event or from a request, and both
 * ways end in tokenCM. The results of topic changes and of the permission request go through
 * CompletionLogger to LogTaskCompletion, and so into the log text.
 */
#include "engine/core/log.h"
#include "engine/core/secret.h"
#include "engine/core/strings.h"
#include "online/firebase/firebase_manager.h"
#include "services/firebase/messaging.h"
#include "services/firebase/push_message.h"
#include "shell/platform/native/native_toast.h"

namespace {

using services::TaskResult;
using services::TaskStatus;

// Seconds to wait for the tokenReceived event before asking for the token.
constexpr double kTokenPatience = 5;

services::Messaging& Messaging() { return services::Get<services::Messaging>(); }

void LogEnvelope(const services::PushMessage& message) {
  if (const auto& notification = message.notification) {
    engine::Log("title: {}", notification->title);
    engine::Log("body: {}", notification->body);
    if (notification->androidChannelId)
      engine::Log("android channel_id: {}", *notification->androidChannelId);
  }
  if (!message.from.empty()) engine::Log("from: {}", message.from);
  if (!message.link.empty()) engine::Log("link: {}", message.link);
}

void TakeToken(const TaskResult& task, bool showToast) {
  // A canceled or failed request returns early, so a token received before stays in place.
  if (task.status == TaskStatus::Canceled) return engine::LogWarning("TokenAsync was canceled.");
  if (task.status == TaskStatus::Faulted) {
    return engine::LogWarning("TokenAsync encountered an error: {}", engine::Join(task.errors, "; "));
  }
  engine::Log("Firebase Cloud Messaging token generated: {}", engine::MaskSecret(task.value));
  if (showToast) NativeToast::Show("Firebase Cloud Messaging token generated.");
  *FirebaseManager::tokenCM = task.value;
}

}  // namespace

void FirebaseManager::InitializeMessaging() {
  if (!IsEnabled()) return;
  // Both handlers are added before anything is requested, so that an early token or message finds
  // its handler.
  Messaging().messageReceived.Add(this, &FirebaseManager::OnMessageReceived);
  Messaging().tokenReceived.Add(this, &FirebaseManager::OnTokenReceived);
  tokenRequest = StartRoutine(RerequestToken());
  Messaging().Subscribe(topic, CompletionLogger("SubscribeAsync"));
  engine::Log("Firebase Messaging Initialized");
  Messaging().RequestPermission(CompletionLogger("RequestPermissionAsync"));
  *messagingInitialized = true;
}

// OnTokenReceived stops this routine. A token that arrives after 3 seconds prevents the request;
// with none after 5 seconds, the request goes out, without a toast.
engine::Routine FirebaseManager::RerequestToken() {
  co_await engine::Seconds{kTokenPatience};
  GetCMToken(false);
}

void FirebaseManager::GetCMToken(bool showToast) {
  Messaging().GetToken({this, [showToast](const TaskResult& task) { TakeToken(task, showToast); }});
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
  tokenRequest.Stop();
  engine::Log("Received Registration Token: {}", engine::MaskSecret(token));
  *tokenCM = token;
}

void FirebaseManager::ToggleTokenOnInit() { Messaging().tokenRegistrationOnInit ^= true; }

// Being static, it logs through Instance(), which makes a manager if none is loaded.
void FirebaseManager::SubscribeNotification(const std::string& topic) {
  Messaging().Subscribe(topic, Instance()->CompletionLogger("SubscribeAsync"));
}

void FirebaseManager::UnsubscribeNotification(const std::string& topic) {
  Messaging().Unsubscribe(topic, Instance()->CompletionLogger("UnsubscribeAsync"));
}

void FirebaseManager::OnMessageReceived(const services::PushMessage& message) {
  engine::Log("Received a new message");
  LogEnvelope(message);
  const auto& data = message.data;
  if (!data.empty()) engine::Log("data:");
  // A message with "cheats" = B and "cheatCounter" = C calls redeemCheats(B, C). Without the
  // counter the second argument is empty, since at() would throw for a missing key.
  for (const auto& [key, value] : data) {
    // Like any callback, it logs what it throws: a malformed bundle costs only itself.
    if (key == "cheats") (*redeemCheats)(value, data.contains("cheatCounter") ? data.at("cheatCounter") : "");
    engine::Log("  {}: {}", key, value);
  }
}

// A failed task adds a line for each of its errors after the first line: two errors give three
// lines.
bool FirebaseManager::LogTaskCompletion(const TaskResult& task, std::string_view operation) {
  if (task.Completed()) {
    DebugLog(fmt::format("{} completed", operation));
  } else if (task.status == TaskStatus::Canceled) {
    DebugLog(fmt::format("{} canceled.", operation));
  } else {
    DebugLog(fmt::format("{} encounted an error.", operation));
    for (const std::string& error : task.errors) DebugLog(error);
  }
  return task.Completed();
}

// The callback holds its own copy of the name, because the task can finish after the caller's
// string has gone.
services::TaskDone FirebaseManager::CompletionLogger(std::string operation) {
  return {this, [this, operation = std::move(operation)](const TaskResult& task) {
            LogTaskCompletion(task, operation);
          }};
}
