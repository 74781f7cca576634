#include "engine/types/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/types/field_json.h"
#include "engine/types/json_extent.h"

namespace engine {
namespace {

/// The library's message without its error code, and without the text that it read last: that may be any
/// bytes of the input, and received data may hold secrets. The line and column still say where the fault is.
std::string DescribeFault(const Json::exception& error) {
  std::string_view what = error.what();
  what.remove_prefix(what.find("] ") + 2);
  return std::string(what.substr(0, what.find("; last read: ")));
}

}  // namespace

Json ParseJson(std::string_view text) {
  // The library's own hook for this would search a list anew after each object in it.
  constexpr std::size_t kDeepest = 200;
  if (MeasureJson(text).depth > kDeepest) throw JsonError("the JSON is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(DescribeFault(error));
  }
}

std::string PrintJson(const Json& json, bool pretty) {
  return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

JsonDocument::JsonDocument() : json_(std::make_shared<Json>()) {}

JsonDocument::JsonDocument(std::string_view text) : json_(std::make_shared<Json>(ParseJson(text))) {}

}  // namespace engine
