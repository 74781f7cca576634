#pragma once

#include "engine/assets/asset.h"
#include "services/notifications/notifications.h"

/// Both are text keys.
struct NotificationMessageData {
  static void Describe(engine::Type<NotificationMessageData>& type);

  std::string Message;
  std::string Title;
};

/// One series of reminders.
class NotificationsData : public engine::Asset {
 public:
  static void Describe(engine::Type<NotificationsData>& type);

  std::vector<::NotificationMessageData> NotificationMessageData;
  /// Not read.
  bool IsDailyNotification = false;
  /// For the reminder to return to the game.
  int SecondsToWait = 0;
  int HourToNotify = 0;
  int MinuteToNotify = 0;
  /// Today included.
  int NumberOfDays = 7;
  /// A reminder that would come sooner is left out.
  int MinHoursToActivate = 5;
  /// Also the channel's id and name. With "daily_notify", each reminder would repeat every day.
  std::string id;
  std::string description;
  services::NotificationImportance importance = services::NotificationImportance::Default;

  /// Without any, it logs an error and gives one that has no keys.
  ::NotificationMessageData GetRandomMessage() const;
};
