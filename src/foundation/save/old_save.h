#pragma once

#include "engine/assets/asset.h"

namespace Glimmerbark::VeziRivezurev {

/// The older save format, which knew variables by name. As an asset it maps those names to today's GUIDs.
class OldSave : public engine::Asset {
 public:
  /// Names, with the value of each at the same position.
  template <class Value>
  struct Table {
    std::vector<std::string> m_keys;
    std::vector<Value> m_values;
  };

  struct MValue2 {
    int Type = 0;
    /// In a save, the player's value.
    std::string defaultData;
    /// In the mapping, the variable's GUID.
    std::string idData;
  };
  using Collection = Table<MValue2>;

  struct MValue {
    OldSave::Collection Collection;
  };
  using Database = Table<MValue>;

  static void Describe(engine::Type<OldSave>& type);

  Database DataBase;
};

class OldSaveParser {
 public:
  /// Copies the values that `mapping` knows into the store. A text that is no old save is logged as an error.
  static void OnParse(std::string_view json, const OldSave& mapping);
};

}  // namespace Glimmerbark::VeziRivezurev
