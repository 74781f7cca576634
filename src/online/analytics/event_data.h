#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "services/analytics/analytics_event.h"
#include "shell/localization/text_argument.h"

/// An event's values by name, of any type that `engine::ToText` takes: `{{"level_id", 3}, {"won", true}}`. To
/// add one later, use `try_emplace`.
using EventData = engine::OrderedMap<std::string, Lexiwell::TextArgument>;

/// Every value becomes a text. An entry without a name is left out.
inline services::AnalyticsParameters ToParameters(const EventData& data) {
  services::AnalyticsParameters parameters;
  for (const auto& [name, value] : data) {
    if (!name.empty()) parameters.emplace_back(name, value.ToString({}));
  }
  return parameters;
}
