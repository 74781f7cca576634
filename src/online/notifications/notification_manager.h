#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "foundation/locator/glim_tool_manager.h"

/// Schedules the device's local notifications, for a player who has given an age and not switched them off.
class NotificationManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  void Init() override {}

  // The player's switch. Turning it off cancels nothing that is scheduled already.
  static bool IsSwitchedOn();
  static void RegisterNotificationTypes();
  static void UnRegisterFromNotifications();

  /// Registers a channel of high importance.
  static void RegisterNotifications(const std::string& id, const std::string& name,
                                    const std::string& description);

  // `idNotification` is the channel; "daily_notify" also repeats every day. Times are local, and one in the
  // past is silently refused. The device chooses the sound.
  void CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                          const std::string& idNotification, const std::string& soundName = {});
  void CreateNotification(engine::DateTime returnTime, const std::string& message, const std::string& title,
                          const std::string& idNotification, const std::string& soundName = {});
  static void ECreateNotification(engine::DateTime returnTime, const std::string& message,
                                  const std::string& title, const std::string& idNotification);

  void CancelNotifications() { ECancelNotifications(); }
  static void ECancelNotifications();

  /// Asks the player two seconds from now.
  void RequestPermission() { StartRoutine(AskForPermission()); }

 private:
  engine::Routine AskForPermission();
};
