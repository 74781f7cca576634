/*
 * Passes a named event to the engine's analytics service and logs the name with the result; with
 * the service's switch off, neither happens.
 */
#include "foundation/kvx/analytics_helper.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "services/analytics/engine_analytics.h"

namespace KVX_Framework::AnalyticsHelper {

void CustomEvent(const std::string& customEventName) {
  auto& analytics = services::Get<services::EngineAnalytics>();
  if (!analytics.switches.enabled) return;
  engine::Log("{} - {}", customEventName, engine::EnumName(analytics.CustomEvent({customEventName})));
}

}  // namespace KVX_Framework::AnalyticsHelper
