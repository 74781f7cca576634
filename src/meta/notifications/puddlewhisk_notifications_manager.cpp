/*
 * Turns the reminder series into notifications on the device. Starting up asks for permission and
 * registers the channels; each later pause clears what is pending and schedules both daily series
 * afresh, and a resume only clears. The dates come from GetNotificationTimes, and the texts are
 * drawn and translated at the moment of scheduling. The return and weekly reminders go through the
 * same Schedule helper but have to be called for.
 */
#include "meta/notifications/puddlewhisk_notifications_manager.h"

#include "engine/prelude.h"
#include "foundation/clock/n_time_manager.h"
#include "foundation/locator/glim.h"
#include "meta/notifications/notifications_data.h"
#include "online/notifications/notification_manager.h"
#include "shell/localization/localization.h"

namespace {

using engine::DateTime;
using Lexiwell::Localization;
using Manager = PuddlewhiskNotificationsManager;

/// `when` is a date, or seconds from now.
template <class When>
void Schedule(When when, const NotificationMessageData& keys, const std::string& id) {
  // The texts are translated here, so a pending reminder keeps the language that was in use when
  // it was scheduled.
  Glim::Notifications()->CreateNotification(when, Localization::Get(keys.Message),
                                            Localization::Get(keys.Title), id);
}

void ScheduleDaily(const NotificationsData& series) {
  for (const DateTime date : Manager::GetNotificationTimes(series.HourToNotify, series.MinuteToNotify,
                                                           series.NumberOfDays, series.MinHoursToActivate)) {
    // Each date draws its own message, so the days of one series can differ, or repeat one.
    Schedule(date, series.GetRandomMessage(), series.id);
    engine::Log("Notificación programada para: {0}", date);
  }
}

}  // namespace

void Manager::Describe(engine::Type<Manager>& type) {
  type.Field("HourlyNotificationData", &Manager::HourlyNotificationData)
      .Field("FirstDailyNotificationsData", &Manager::FirstDailyNotificationsData)
      .Field("SecondDailyNotificationsData", &Manager::SecondDailyNotificationsData)
      .Operation("SetReturnToGameNotification", &Manager::SetReturnToGameNotification)
      .Operation("SetWeeklySeasonalNotification", &Manager::SetWeeklySeasonalNotification);
}

void Manager::OnStart() {
  // They count as on until the player switches them off, and that choice must last.
  if (NotificationManager::IsSwitchedOn()) NotificationManager::RegisterNotificationTypes();
  Glim::Notifications()->RequestPermission();
  AndroidSubscribeToNotifications();
  engine::Log("Request permission for notifications");
}

void Manager::AndroidSubscribeToNotifications() {
  auto& device = services::Get<services::Notifications>();
  // Both daily series must be assigned, as their members are read here and again at each pause.
  // The channel takes the same id that Schedule passes on.
  for (const auto series : {FirstDailyNotificationsData, SecondDailyNotificationsData}) {
    device.RegisterChannel({series->id, series->id, series->description, series->importance});
  }
  if (device.Permission() != services::PermissionStatus::Allowed) device.RequestPermission();
  engine::Log("Android Notification Enabled");
}

void Manager::OnAppPause(bool paused) {
  // This runs on both pause and resume. On resume it keeps reminders from reaching someone who is
  // playing; on pause it keeps a second set from piling up on the first.
  Glim::Notifications()->CancelNotifications();
  if (!paused) return;
  SetFirstDailyNotification();
  SetSecondDailyNotification();
}

void Manager::SetFirstDailyNotification() { ScheduleDaily(*FirstDailyNotificationsData); }

void Manager::SetSecondDailyNotification() { ScheduleDaily(*SecondDailyNotificationsData); }

std::vector<DateTime> Manager::GetNotificationTimes(int hour, int minute, int days, int minHoursAhead) {
  const DateTime now = DateTime::Now();
  std::vector<DateTime> times;
  for (int day = 0; day < days; ++day) {
    // At 18:00, for 20:30 over 7 days and at least 5 hours ahead, today's time is only 2.5 hours
    // away and is left out, which leaves six times, from tomorrow on.
    const DateTime time = now.Date().AddDays(day).AddHours(hour).AddMinutes(minute);
    // A time that has passed is skipped without a word; the log below is for one that is still to
    // come but too near.
    if (time < now) continue;
    if ((time - now).TotalHours() >= minHoursAhead) {
      times.push_back(time);
    } else {
      engine::Log("Notificación del día {0} descartada por no cumplir las {1} horas mínimas de anticipación.",
                  day, minHoursAhead);
    }
  }
  return times;
}

void Manager::SetReturnToGameNotification() {
  const auto series = HourlyNotificationData;
  if (!series) return;
  Schedule(series->SecondsToWait, series->GetRandomMessage(), series->id);
  engine::Log("Notificación programada para: {0} segundos", series->SecondsToWait);
}

DateTime Manager::RemainingWeeklyTimeNotification() const {
  constexpr int kWeek = 7;
  const DateTime now = DateTime::Now();
  // Nine days after startDate, 9 % 7 is 2, so the next such day is 5 days ahead. On the day itself
  // the outer remainder turns 7 into 0, which the next line makes a full week again.
  const int daysAhead = (kWeek - (now - startDate).Days() % kWeek) % kWeek;
  return now.Date().AddDays(daysAhead == 0 ? kWeek : daysAhead);
}

void Manager::SetWeeklySeasonalNotification() {
  const DateTime now = Glimmerbark::TimeManager::NTimeManager::CurrentTime();
  const DateTime date = RemainingWeeklyTimeNotification();
  // The date was reckoned from the device's clock, but `now` comes from NTimeManager. Should that
  // clock already be past the date, the reminder is set 30 seconds ahead instead.
  Schedule(date > now ? date : now.AddSeconds(30),
           {"Notification_RuzaSeasonal_Description", "Notification_RuzaSeasonal_Title"}, "daily_notify");
}
