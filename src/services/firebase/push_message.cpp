/*
 * Registers the fields of a push message under the names used in its JSON, which is how message
 * files become objects. Changing a name here changes what those files must contain.
 */
#include "services/firebase/push_message.h"

namespace services {

void PushNotification::Describe(engine::Type<PushNotification>& type) {
  type.Field("title", &PushNotification::title)
      .Field("body", &PushNotification::body)
      .Field("androidChannelId", &PushNotification::androidChannelId);
}

void PushMessage::Describe(engine::Type<PushMessage>& type) {
  type.Field("topic", &PushMessage::topic)
      .Field("from", &PushMessage::from)
      .Field("link", &PushMessage::link)
      .Field("notification", &PushMessage::notification)
      .Field("data", &PushMessage::data);
}

}  // namespace services
