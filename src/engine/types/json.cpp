#include "engine/types/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/types/field_json.h"

namespace engine {

Json ParseJson(std::string_view text) {
  constexpr int kDeepest = 200;
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepest) throw JsonError("the JSON is nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception& error) {
    const std::string_view what = error.what();
    throw JsonError(std::string(what.substr(what.find("] ") + 2)));  // Without the library's error code.
  }
}

std::string PrintJson(const Json& json, bool pretty) {
  return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

JsonDocument::JsonDocument() : json_(std::make_shared<Json>()) {}

JsonDocument::JsonDocument(std::string_view text) : json_(std::make_shared<Json>(ParseJson(text))) {}

}  // namespace engine
