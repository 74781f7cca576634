/*
 * Names the fields of a reminder series and its messages for the engine, and picks one message at
 * random. The pick gives text keys, which the caller still has to translate.
 */
#include "meta/notifications/notifications_data.h"

#include "engine/core/random.h"
#include "engine/prelude.h"

void NotificationMessageData::Describe(engine::Type<NotificationMessageData>& type) {
  type.Field("Message", &NotificationMessageData::Message).Field("Title", &NotificationMessageData::Title);
}

void NotificationsData::Describe(engine::Type<NotificationsData>& type) {
  type.Field("NotificationMessageData", &NotificationsData::NotificationMessageData)
      .Field("IsDailyNotification", &NotificationsData::IsDailyNotification)
      .Field("SecondsToWait", &NotificationsData::SecondsToWait)
      .Field("HourToNotify", &NotificationsData::HourToNotify)
      .Field("MinuteToNotify", &NotificationsData::MinuteToNotify)
      .Field("NumberOfDays", &NotificationsData::NumberOfDays)
      .Field("MinHoursToActivate", &NotificationsData::MinHoursToActivate)
      .Field("id", &NotificationsData::id)
      .Field("description", &NotificationsData::description)
      .Field("importance", &NotificationsData::importance);
}

// Before the function's name this is the global struct. Inside the body the same name means the
// member list, which hides the struct.
NotificationMessageData NotificationsData::GetRandomMessage() const {
  if (NotificationMessageData.empty()) {
    engine::LogError("No notification messages found in {}", Name());
    return {};
  }
  // The upper end must be one that Range never returns: three messages allow the indexes 0, 1 and
  // 2.
  return NotificationMessageData[engine::Random::Range(0, int(NotificationMessageData.size()))];
}
