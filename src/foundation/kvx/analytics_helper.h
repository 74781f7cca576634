#pragma once

#include <string>

namespace KVX_Framework::AnalyticsHelper {

/// Sends the event to the engine's own analytics and logs how that went, unless they are switched off.
void CustomEvent(const std::string& customEventName);

}  // namespace KVX_Framework::AnalyticsHelper
