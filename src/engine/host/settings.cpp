/*
 * Flattens a JSON object into a map from dotted key to text, number or flag, and answers typed
 * lookups from it. The constructor walks the tree once through `Take`; the public readers share
 * `Get`, and a value of the wrong kind ends in `Refuse`, which names the source and the key.
 */
#include "engine/host/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {

Settings::Settings(std::string_view json, std::string source) : source_(std::move(source)) {
  try {
    const Json root = ParseJson(json);
    if (!root.is_object()) throw JsonError("expected an object");
    for (const auto& [name, value] : root.items()) Take(name, value);
  } catch (const JsonError& error) {
    throw ContentError(fmt::format("{}: {}", source_, error.what()));
  }
}

// Recurses with the path so far: {"a": {"b": 1}} stores 1 under "a.b". A null matches no branch
// and stores nothing, so reading it gives the fallback.
void Settings::Take(const std::string& key, const Json& value) {
  if (value.is_object()) {
    for (const auto& [name, member] : value.items()) Take(fmt::format("{}.{}", key, name), member);
  }
  if (value.is_string()) values_[key] = value.get<std::string>();
  if (value.is_number()) values_[key] = value.get<double>();
  if (value.is_boolean()) values_[key] = value.get<bool>();
  if (value.is_array()) Refuse(key, "a text, a number, true or false");
}

template <class T>
T Settings::Get(std::string_view key, T fallback, std::string_view expected) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // Kinds never convert: a number read as text throws rather than giving the fallback.
  if (!std::holds_alternative<T>(found->second)) Refuse(key, expected);
  return std::get<T>(found->second);
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback), "a text");
}

double Settings::Number(std::string_view key, double fallback) const {
  return Get(key, fallback, "a number");
}

bool Settings::Flag(std::string_view key, bool fallback) const { return Get(key, fallback, "true or false"); }

void Settings::Refuse(std::string_view key, std::string_view expected) const {
  throw ContentError(fmt::format("{}: {}: expected {}", source_, key, expected));
}

}  // namespace engine
