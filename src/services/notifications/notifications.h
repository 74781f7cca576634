#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/types/type.h"
#include "services/service.h"

namespace services {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class PermissionStatus { NotRequested, RequestPending, Allowed, Denied, DeniedForGood, Blocked };

struct NotificationChannel {
  static void Describe(engine::Type<NotificationChannel>& type);

  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  static void Describe(engine::Type<Notification>& type);

  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  engine::Color color;
  /// In local time.
  engine::DateTime fireTime;
  std::optional<engine::TimeSpan> repeatInterval;
};

/// Reminders that the device shows by itself. Channels, permission and schedule all outlast the run.
class Notifications : public Service {
 public:
  /// Replaces a channel of the same id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// When its time comes it is shown only if its channel is registered and the player has allowed it.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;

  virtual PermissionStatus Permission() const = 0;
  /// Unless it is allowed already, the permission is `RequestPending` until the player has answered.
  virtual void RequestPermission() = 0;
};

}  // namespace services
