/*
 * Turns a database record into preferences: the JSON is parsed into groups of strings, and each
 * pair of one group that differs from the stored preference is saved and sent to analytics.
 */
#include "online/firebase/database_mirror.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "services/analytics/analytics.h"

namespace {

using Values = engine::OrderedMap<std::string, std::string>;

Values MirroredValues(std::string_view json) {
  try {
    auto record = engine::FromJson<std::map<std::string, std::optional<Values>>>(json);
    // Both of these members must be present; a missing or null "Firebase" then gives no pairs.
    if (!record.contains("IronSource") || !record.contains("Glimmerbark")) return {};
    return record["Firebase"].value_or(Values());
  } catch (const engine::JsonError& error) {
    engine::LogWarning("The device's database record is malformed: {}", error.what());
    return {};
  }
}

}  // namespace

void MirrorDeviceRecord(std::string_view json) {
  for (const auto& [key, value] : MirroredValues(json)) {
    // A missing key reads as a space, so even an empty value counts as new the first time.
    if (engine::Preferences::GetString(key, " ") == value) continue;
    engine::Preferences::SetString(key, value);
    services::Get<services::Analytics>().SetUserProperty(key, value);
  }
}
