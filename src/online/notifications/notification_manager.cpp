/*
 * Schedules local notifications and keeps the player's switch for them in the preferences. Both
 * CreateNotification overloads end in ECreateNotification, which asks MaySchedule first and then
 * hands the notification to the device. The checks run only at scheduling, so a later change of
 * age or switch does not touch what is already scheduled. A channel is registered separately,
 * under the id that is later passed as idNotification.
 */
#include "online/notifications/notification_manager.h"

#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "online/privacy/ccpa.h"
#include "services/notifications/notifications.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using services::PermissionStatus;

// The spelling is part of the stored data: under another key, a player who switched notifications
// off would read as switched on.
constexpr std::string_view kSwitchKey = "NotifcationsRegistered";
// Ages must stay below this value to count as given. The age slider saves at most 65 and the
// number pad at most 99.
constexpr int kUnknownAge = 100;

services::Notifications& Device() { return services::Get<services::Notifications>(); }

// A missing age reads as 100 and fails the first test, so nothing is scheduled before the player
// has given one.
bool MaySchedule() {
  return Preferences::GetInt(CCPA::kAgeKey, kUnknownAge) < kUnknownAge &&
         Preferences::GetInt("NOTIFLOCK") != 1 && NotificationManager::IsSwitchedOn();
}

}  // namespace

// Without a stored choice the switch reads as on.
bool NotificationManager::IsSwitchedOn() { return Preferences::GetInt(kSwitchKey, 1) != 0; }

void NotificationManager::RegisterNotificationTypes() { Preferences::SetInt(kSwitchKey, 1); }

void NotificationManager::UnRegisterFromNotifications() { Preferences::SetInt(kSwitchKey, 0); }

void NotificationManager::RegisterNotifications(const std::string& id, const std::string& name,
                                                const std::string& description) {
  Device().RegisterChannel({id, name, description, services::NotificationImportance::High});
  engine::Log("Channel {} created", id);
}

void NotificationManager::CreateNotification(int secondsToWait, const std::string& message,
                                             const std::string& title, const std::string& idNotification,
                                             const std::string&) {
  // 3600 seconds asked for at 10:00 gives 11:00; a negative wait gives a past time, which is
  // refused.
  ECreateNotification(DateTime::Now().AddSeconds(secondsToWait), message, title, idNotification);
}

void NotificationManager::CreateNotification(DateTime returnTime, const std::string& message,
                                             const std::string& title, const std::string& idNotification,
                                             const std::string&) {
  ECreateNotification(returnTime, message, title, idNotification);
}

void NotificationManager::ECreateNotification(DateTime returnTime, const std::string& message,
                                              const std::string& title, const std::string& idNotification) {
  // A time equal to now still passes.
  if (!MaySchedule() || DateTime::Now() > returnTime) return;
  services::Notification notification{.channelId = idNotification,
                                      .title = title,
                                      .text = message.empty() ? "ti tiri tiri ti ri... umh!" : message,
                                      .smallIcon = "notifications_box",
                                      .color = {1, 1, 1, 1},
                                      .fireTime = returnTime};
  // The first firing is at returnTime, and the later ones follow a day apart.
  if (idNotification == "daily_notify") notification.repeatInterval = engine::TimeSpan::FromDays(1);
  Device().Schedule(notification);
  engine::Log("Notification Registered");
}

// Takes no id: it cancels through the device as a whole, not for one channel.
void NotificationManager::ECancelNotifications() {
  Device().CancelAll();
  engine::Log("Cancel Notifications");
}

engine::Routine NotificationManager::AskForPermission() {
  co_await engine::Seconds{2};
  Device().RequestPermission();
  while (Device().Permission() == PermissionStatus::RequestPending) co_await engine::NextFrame{};
  // Reached once the answer is no longer pending. A status other than these two logs nothing.
  if (Device().Permission() == PermissionStatus::Allowed) engine::Log("Permission granted");
  if (Device().Permission() == PermissionStatus::Denied) engine::Log("Permission denied");
}
