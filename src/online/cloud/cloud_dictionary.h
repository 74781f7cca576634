#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/types/type.h"

/// A record that travels in the cloud save.
class IDataCloud {
 public:
  virtual ~IDataCloud() = default;

  /// Registers it with `CloudManager`.
  virtual void Initialize() = 0;
  /// The name of its type, and its JSON.
  virtual std::pair<std::string, std::string> Serialize() const = 0;
  /// Overwrites its fields. Throws `JsonError`.
  virtual void Deserialize(std::string_view json) = 0;
};

struct CloudKeyValue {
  static void Describe(engine::Type<CloudKeyValue>& type);

  std::string Key, Value;
};

/// The blob that a back end stores: the JSON of each record, under the name of its type.
struct CloudDictionary {
  using Dictionary = engine::OrderedMap<std::string, std::string>;

  static void Describe(engine::Type<CloudDictionary>& type);
  /// Throws `JsonError`.
  static CloudDictionary FromJson(std::string_view json);

  CloudDictionary() = default;
  explicit CloudDictionary(const Dictionary& dictionary);

  std::vector<CloudKeyValue> keyValueList;

  /// Of two entries with one key, the first counts.
  Dictionary ToDictionary() const;
};
