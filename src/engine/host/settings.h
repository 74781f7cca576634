#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/types/json.h"

namespace engine {

/// What differs between installations: a JSON object of texts, numbers and flags. A key is a path of member
/// names, so {"servers": {"qa": "..."}} and {"servers.qa": "..."} say the same. docs/settings.md lists them.
class Settings {
 public:
  Settings() = default;
  /// `source` names the file in messages. Throws `ContentError`.
  explicit Settings(std::string_view json, std::string source = "settings");

  // Each gives `fallback` for a key that is not set, and throws `ContentError` for a value of another kind.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  double Number(std::string_view key, double fallback = 0) const;
  bool Flag(std::string_view key, bool fallback = false) const;

  /// Throws the `ContentError` that says what the key should have held.
  [[noreturn]] void Refuse(std::string_view key, std::string_view expected) const;

 private:
  template <class T>
  T Get(std::string_view key, T fallback, std::string_view expected) const;
  void Take(const std::string& key, const Json& value);

  std::string source_;
  std::map<std::string, std::variant<std::string, double, bool>, std::less<>> values_;
};

}  // namespace engine
