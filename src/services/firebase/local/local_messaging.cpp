/*
 * Plays the part of a push service by reading messages from a folder. Each request starts the
 * service if need be, which schedules the token and the polling once, and then answers with the
 * preset outcome. The subscribed topics, changed only when that outcome is a success, decide which
 * messages get through.
 */
#include "services/firebase/local/local_messaging.h"

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/file_system.h"
#include "engine/types/field_json.h"
#include "services/firebase/push_message.h"

namespace services {
namespace {

constexpr double kPollSeconds = 1;

std::string DeviceToken() {
  // Derived from the device's identifier alone, so the token announced at the start and the one
  // from `GetToken` agree.
  return engine::ToHex(engine::Sha256("token " + engine::Application::GetDevice().identifier));
}

}  // namespace

void LocalMessaging::Subscribe(const std::string& topic, TaskDone done) {
  Start();
  if (outcome.Completed()) topics_.insert(topic);
  Answer(done, outcome);
}

void LocalMessaging::Unsubscribe(const std::string& topic, TaskDone done) {
  Start();
  if (outcome.Completed()) topics_.erase(topic);
  Answer(done, outcome);
}

void LocalMessaging::RequestPermission(TaskDone done) {
  Start();
  Answer(done, outcome);
}

void LocalMessaging::GetToken(TaskDone done) {
  Start();
  // A copy, so that the token does not end up in the outcome shared by the other requests.
  TaskResult result = outcome;
  if (result.Completed()) result.value = DeviceToken();
  Answer(done, result);
}

void LocalMessaging::Start() {
  if (std::exchange(started_, true)) return;
  // The flag is read once, at the first request; setting it later changes nothing.
  if (tokenRegistrationOnInit) Later({this, [this] { tokenReceived.Invoke(DeviceToken()); }});
  Every(kPollSeconds, {this, &LocalMessaging::Poll});
}

void LocalMessaging::Poll() {
  engine::FileSystem& files = engine::Host::Current().Files();
  if (!files.Exists(inbox_)) return;
  const auto inbox = files.List(inbox_);
  for (const engine::FileInfo& entry : inbox.value) {
    // Without a listener the files stay in the folder for a later poll. This is tested for each
    // file, as a listener may leave while handling a message.
    if (entry.path.extension() == ".json" && messageReceived.HasListeners()) Deliver(entry.path);
  }
}

void LocalMessaging::Deliver(const std::filesystem::path& file) {
  engine::FileSystem& files = engine::Host::Current().Files();
  const auto text = files.Read(file);
  // Removed before it is parsed, so a malformed file is warned of once. A file that cannot be
  // removed is not delivered, or each poll would deliver it again.
  if (!text || !files.Remove(file)) return;
  try {
    const auto message = engine::FromJson<PushMessage>(text.value);
    // A message for a topic not subscribed to is dropped for good, its file being gone by now.
    if (message.topic.empty() || topics_.contains(message.topic)) messageReceived.Invoke(message);
  } catch (const engine::JsonError& error) {
    engine::LogWarning("{} is no push message: {}", file.filename().string(), error.what());
  }
}

}  // namespace services
