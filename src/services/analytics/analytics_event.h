#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/types/writer.h"

namespace engine {
template <class V>
struct Codec;
}

namespace services {

/// A named text, integer or number: `{"Price", 2.5}`.
struct AnalyticsParameter {
  AnalyticsParameter(std::string key, std::string text) : name(std::move(key)), value(std::move(text)) {}
  AnalyticsParameter(std::string key, std::integral auto integer)
      : name(std::move(key)), value(static_cast<std::int64_t>(integer)) {}
  AnalyticsParameter(std::string key, std::floating_point auto number)
      : name(std::move(key)), value(static_cast<double>(number)) {}

  bool operator==(const AnalyticsParameter&) const = default;

  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParameters parameters;
};

/// An object with a member for each, in their order.
std::string ParametersToJson(const AnalyticsParameters& parameters);

}  // namespace services

/// {"name": ..., "params": {...}}. Events are never read back.
template <>
struct engine::Codec<services::AnalyticsEvent> {
  static void Write(const Writer& out, const services::AnalyticsEvent& event);
};
