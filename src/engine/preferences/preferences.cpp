/*
 * Gives typed access to the open store by wrapping values into the variant and unwrapping them
 * again. No state is kept here, and each call looks the store up anew, so it throws while there is
 * none.
 */
#include "engine/preferences/preferences.h"

#include "engine/core/format.h"
#include "engine/preferences/preference_system.h"

namespace engine {
namespace {

PreferenceStore& Store() { return PreferenceSystem::Store(); }

template <class T>
T Get(std::string_view key, T fallback) {
  std::optional<PreferenceValue> value = Store().Find(key);
  // Nothing is converted: after an int 3 is set, `GetFloat` with a fallback of 1 gives 1, not 3.
  return value && std::holds_alternative<T>(*value) ? std::get<T>(std::move(*value)) : fallback;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // The text must be a `std::string`, since `std::holds_alternative` does not compile for a type
  // that the variant lacks.
  return Get(key, std::string(fallback));
}

std::optional<std::string> Preferences::GetAsText(std::string_view key) {
  const std::optional<PreferenceValue> value = Store().Find(key);
  if (!value) return std::nullopt;
  return std::visit([](const auto& held) { return ToText(held); }, *value);
}

void Preferences::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) { return Store().Find(key).has_value(); }
void Preferences::DeleteKey(std::string_view key) { Store().Erase(key); }
void Preferences::DeleteAll() { Store().Clear(); }
void Preferences::Save() { Store().StartWriting(); }

}  // namespace engine
