/*
 * Journals custom events and derives a user id from the device.
 */
#include "services/analytics/local/local_engine_analytics.h"

#include "engine/core/encoding.h"
#include "engine/host/application.h"

namespace services {

std::string LocalEngineAnalytics::UserId() const {
  if (switches.limitUserTracking) return {};
  // A hash gives the same id in each launch; 32 hex digits are the first 16 of its 32 bytes.
  return engine::ToHex(engine::Sha256("user " + engine::Application::GetDevice().identifier)).substr(0, 32);
}

AnalyticsResult LocalEngineAnalytics::CustomEvent(const AnalyticsEvent& event) {
  if (!switches.enabled) return AnalyticsResult::AnalyticsDisabled;
  journal_.Record("event", event);
  return AnalyticsResult::Ok;
}

}  // namespace services
