/*
 * Holds permission, channels and scheduled notifications in memory, and polls to show those that
 * are due. The saved state is loaded before polling is set up. Changes only mark the state as
 * touched; the next poll or a suspension writes it, and only if its text differs from the last
 * one.
 */
#include "services/notifications/local/local_notifications.h"

#include "engine/core/log.h"
#include "services/local/service_files.h"

namespace services {
namespace {

constexpr std::string_view kFile = "notifications.json";
constexpr double kPollSeconds = 1;

}  // namespace

void LocalNotifications::State::Describe(engine::Type<State>& type) {
  type.Field("permission", &State::permission)
      .Field("channels", &State::channels)
      .Field("scheduled", &State::scheduled);
}

LocalNotifications::LocalNotifications() {
  Load();
  Every(kPollSeconds, {this, &LocalNotifications::Poll});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  state_.channels[channel.id] = channel;
  touched_ = true;
}

void LocalNotifications::Schedule(const Notification& notification) {
  if (state_.scheduled.size() >= kMostScheduled)
    return engine::LogWarning("Too many notifications are scheduled");
  state_.scheduled.push_back(notification);
  touched_ = true;
}

void LocalNotifications::CancelAll() {
  // Whatever has fallen due since the last poll is handled first, as clearing the list would lose
  // it.
  ShowDue();
  state_.scheduled.clear();
  touched_ = true;
}

PermissionStatus LocalNotifications::Permission() const {
  return asking_ ? PermissionStatus::RequestPending : state_.permission;
}

void LocalNotifications::RequestPermission() {
  // Only a pending request or a granted permission stops here; after a refusal the player can be
  // asked again.
  if (asking_ || state_.permission == PermissionStatus::Allowed) return;
  asking_ = true;
  Later({this, [this] {
           asking_ = false;
           state_.permission = answer;
           touched_ = true;
         }});
}

void LocalNotifications::Load() {
  try {
    if (const auto text = ReadServiceFile(kFile)) state_ = engine::FromJson<State>(*text);
  } catch (const engine::JsonError& error) {
    engine::LogWarning("{} is damaged: {}", kFile, error.what());
  }
  // Written out anew rather than kept as read, so that mere differences in formatting do not count
  // as a change. If the file was damaged, this is the default state, and the file stays as it is
  // until something changes.
  saved_ = engine::ToJson(state_, true);
}

void LocalNotifications::SaveIfChanged() {
  if (!std::exchange(touched_, false)) return;
  const std::string text = engine::ToJson(state_, true);
  if (std::exchange(saved_, text) != text) WriteServiceFile(kFile, text);
}

void LocalNotifications::Poll() {
  ShowDue();
  SaveIfChanged();
}

void LocalNotifications::ShowDue() {
  // One time serves both passes; with a fresh one, a notification falling due in between would be
  // erased without having been handled.
  const auto now = engine::DateTime::Now();
  const auto isDue = [now](const Notification& notification) { return notification.fireTime <= now; };
  for (Notification& notification : state_.scheduled) {
    if (isDue(notification)) Fire(notification, now);
  }
  // Those that repeat have been moved past `now` by `Fire`, so this removes only the ones that do
  // not.
  std::erase_if(state_.scheduled, isDue);
}

void LocalNotifications::Fire(Notification& notification, engine::DateTime now) {
  touched_ = true;
  // Without permission or a registered channel nothing is recorded, yet the notification is still
  // used up or moved on.
  if (state_.permission == PermissionStatus::Allowed && state_.channels.contains(notification.channelId)) {
    shown_.Record("notification", notification);
  }
  const std::int64_t interval = notification.repeatInterval.value_or(engine::TimeSpan()).Ticks();
  // The time stays in the past, which is what lets `ShowDue` remove a notification that does not
  // repeat.
  if (interval <= 0) return;
  // Several missed times become one showing. Due at 10:00, hourly, with `now` at 12:30: 2 were
  // missed, so 3 hours are added and the next is 13:00. At exactly 12:00 it is also 13:00, always
  // later than `now`.
  const std::int64_t missed = (now - notification.fireTime).Ticks() / interval;
  notification.fireTime += engine::TimeSpan((missed + 1) * interval);
}

}  // namespace services
