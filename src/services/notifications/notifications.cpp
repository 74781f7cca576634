/*
 * Lists the fields of the two notification structs under text names for the engine's type
 * description. The names are separate from the members, so a member that is added or renamed in
 * the header has to be followed up here by hand.
 */
#include "services/notifications/notifications.h"

#include "engine/types/library_codecs.h"

namespace services {

void NotificationChannel::Describe(engine::Type<NotificationChannel>& type) {
  type.Field("id", &NotificationChannel::id)
      .Field("name", &NotificationChannel::name)
      .Field("description", &NotificationChannel::description)
      .Field("importance", &NotificationChannel::importance);
}

void Notification::Describe(engine::Type<Notification>& type) {
  type.Field("channelId", &Notification::channelId)
      .Field("title", &Notification::title)
      .Field("text", &Notification::text)
      .Field("smallIcon", &Notification::smallIcon)
      .Field("color", &Notification::color)
      .Field("fireTime", &Notification::fireTime)
      .Field("repeatInterval", &Notification::repeatInterval);
}

}  // namespace services
