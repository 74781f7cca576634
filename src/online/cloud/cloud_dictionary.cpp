/*
 * Converts between a map of record names to JSON and the list of pairs that is stored. Uploads
 * build the list from the map; downloads parse the list and rebuild the map.
 */
#include "online/cloud/cloud_dictionary.h"

#include "engine/types/field_json.h"

void CloudKeyValue::Describe(engine::Type<CloudKeyValue>& type) {
  type.Field("Key", &CloudKeyValue::Key).Field("Value", &CloudKeyValue::Value);
}

void CloudDictionary::Describe(engine::Type<CloudDictionary>& type) {
  type.Field("keyValueList", &CloudDictionary::keyValueList);
}

CloudDictionary CloudDictionary::FromJson(std::string_view json) {
  return engine::FromJson<CloudDictionary>(json);
}

CloudDictionary::CloudDictionary(const Dictionary& dictionary) {
  for (const auto& [key, value] : dictionary) keyValueList.push_back({key, value});
}

CloudDictionary::Dictionary CloudDictionary::ToDictionary() const {
  Dictionary dictionary;
  // `try_emplace` leaves an existing key alone: ("A", "1") followed by ("A", "2") gives "1".
  for (const auto& [key, value] : keyValueList) dictionary.try_emplace(key, value);
  return dictionary;
}
