/*
 * Turns analytics events and their parameters into JSON, with one shared writer for both the bare
 * parameter list and the whole event.
 */
#include "services/analytics/analytics_event.h"

#include "engine/types/field_json.h"

namespace services {
namespace {

void WriteParameters(const engine::Writer& out, const AnalyticsParameters& parameters) {
  out.BeginObject();
  for (const AnalyticsParameter& parameter : parameters) {
    // The codec is chosen by the type that the value holds, so a text "5" and an integer 5 stay
    // distinct, and `{"Price", 2.5}` becomes the member "Price" with the number 2.5.
    std::visit([&]<class V>(const V& value) { engine::Codec<V>::Write(out.Member(parameter.name), value); },
               parameter.value);
  }
}

}  // namespace

std::string ParametersToJson(const AnalyticsParameters& parameters) {
  engine::JsonDocument document;
  WriteParameters(document.Write(), parameters);
  return document.ToString();
}

}  // namespace services

void engine::Codec<services::AnalyticsEvent>::Write(const Writer& out,
                                                    const services::AnalyticsEvent& event) {
  out.BeginObject();
  out.Member("name").Text(event.name);
  services::WriteParameters(out.Member("params"), event.parameters);
}
