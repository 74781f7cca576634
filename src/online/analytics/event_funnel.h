#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/per_world.h"
#include "online/account/cloud_utils.h"
#include "services/analytics/analytics_event.h"

/// The part of `FirebaseManager` through which every event and user property reaches Firebase analytics. It
/// drops those of a minor, and holds back the others until analytics have started.
class EventFunnel {
 public:
  /// The identifier of the world's player that analytics carry; empty unless it is set.
  static inline engine::PerWorld<std::string> UserID;

  static bool IsEnabled() { return CloudUtils::IsUserAdult(); }
  static bool AnalyticsInitialized() { return *analyticsInitialized; }

  /// Puts "timeStamp", "Level" and "userID" ahead of `parameters`.
  static void SendEvents(const std::string& eventName, const services::AnalyticsParameters& parameters = {});
  static void SetUserProperty(const std::string& property, const std::string& value);

  // These go straight to the service, for adults only: without the common parameters, and never held back.
  static void EventLogin();
  static void GroupJoin(const std::string& groupName);
  static void SendEvent(const std::string& eventName, const std::string& subName, float value);

 private:
  friend class FirebaseAnalyticsManager;

  // Each world's analytics service starts anew, and so does the funnel to it.
  static inline engine::PerWorld<bool> analyticsInitialized;
  static inline engine::PerWorld<std::vector<services::AnalyticsEvent>> FIFOEvents;
  static inline engine::PerWorld<std::vector<std::pair<std::string, std::string>>> FIFOProperties;
};
