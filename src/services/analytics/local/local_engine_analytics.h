/*
 * Declares the journaling engine analytics, whose methods read the inherited `switches` on each
 * call, so changes apply at once.
 */
#pragma once

#include "services/analytics/engine_analytics.h"
#include "services/local/journal.h"

namespace services {

/// Writes to the journal "engine-analytics".
class LocalEngineAnalytics : public EngineAnalytics {
 public:
  std::string UserId() const override;
  AnalyticsResult CustomEvent(const AnalyticsEvent& event) override;

 private:
  Journal journal_{"engine-analytics"};
};

}  // namespace services
