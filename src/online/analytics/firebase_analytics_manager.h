#pragma once

#include "engine/core/guid.h"
#include "online/analytics/event_data.h"

/// Starts Firebase analytics, and is the way to the engine's own. All of it is for adults only.
class FirebaseAnalyticsManager {
 public:
  /// Opens the funnel, once in a world: sends "OnOpenApp", then all that was held back. `finishedTuto` is the
  /// save variable whose change reports the end of the tutorial.
  static void InitializeAnalytics(const engine::Guid& finishedTuto);

  static void SendMotorAnalitics(const std::string& name, const EventData& data = {});
  static void SendMotorAnalitics(const std::string& name, float x, float y, float z);

 private:
  static void SendPendingEvents();
  static void SendPendingUserProperties();
};
