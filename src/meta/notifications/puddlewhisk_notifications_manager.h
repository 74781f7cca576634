#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class NotificationsData;

/// Schedules the two daily series of reminders when the game is paused. None is pending while it is played.
class PuddlewhiskNotificationsManager : public engine::Component {
 public:
  static void Describe(engine::Type<PuddlewhiskNotificationsManager>& type);

  /// Optional.
  engine::Ref<NotificationsData> HourlyNotificationData;
  engine::Ref<NotificationsData> FirstDailyNotificationsData;
  engine::Ref<NotificationsData> SecondDailyNotificationsData;
  /// The weekly reminder falls on this day of the week.
  engine::DateTime startDate{2025, 1, 1};

  /// Registers the channels of the daily series, and asks for the permission.
  void AndroidSubscribeToNotifications();
  void IOSSubscribeToNotifications(bool /*isEnabled*/) {}

  void SetFirstDailyNotification();
  void SetSecondDailyNotification();
  // The game schedules neither of these.
  void SetReturnToGameNotification();
  void SetWeeklySeasonalNotification();

  /// The midnight that begins the next such day after today.
  engine::DateTime RemainingWeeklyTimeNotification() const;
  /// That time on each of the days from today on, by the device's clock, unless it is too near or past.
  static std::vector<engine::DateTime> GetNotificationTimes(int hour, int minute, int days,
                                                            int minHoursAhead);

 private:
  void OnStart() override;
  void OnAppPause(bool paused) override;
};
