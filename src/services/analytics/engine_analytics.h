#pragma once

#include "services/analytics/analytics_event.h"
#include "services/service.h"

namespace services {

enum class AnalyticsResult { Ok, AnalyticsDisabled };

/// The engine's own analytics, which have nothing to do with Firebase.
class EngineAnalytics : public Service {
 public:
  struct Switches {
    bool enabled = true;
    bool deviceStatistics = true;
    bool performanceReporting = true;
    bool limitUserTracking = false;
  };

  Switches switches;

  /// The same in every launch; empty while user tracking is limited.
  virtual std::string UserId() const = 0;
  virtual AnalyticsResult CustomEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace services
