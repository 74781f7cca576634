#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/types/type.h"

namespace services {

/// What the device would show of a push message.
struct PushNotification {
  static void Describe(engine::Type<PushNotification>& type);

  std::string title;
  std::string body;
  std::optional<std::string> androidChannelId;
};

struct PushMessage {
  static void Describe(engine::Type<PushMessage>& type);

  /// Empty for a message to this device alone.
  std::string topic;
  std::string from;
  std::string link;
  std::optional<PushNotification> notification;
  engine::OrderedMap<std::string, std::string> data;
};

}  // namespace services
