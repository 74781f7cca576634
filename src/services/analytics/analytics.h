#pragma once

#include "engine/core/time_span.h"
#include "services/analytics/analytics_event.h"
#include "services/service.h"

namespace services {

/// Firebase analytics. Game code goes through `GkAnalyticsAdapter`, which knows who may be tracked.
class Analytics : public Service {
 public:
  // The service's own standard names.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventJoinGroup = "join_group";
  static constexpr const char* kParameterGroupId = "group_id";
  static constexpr const char* kPropertySignUpMethod = "sign_up_method";

  /// It starts switched off, and drops all that it is given until it is switched on.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(engine::TimeSpan timeout) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace services
