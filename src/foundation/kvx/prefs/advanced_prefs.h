#pragma once

#include "engine/preferences/preferences.h"

namespace KVX_Framework {

/// Booleans in the preferences, as the integers 1 and 0.
class AdvancedPrefs {
 public:
  static void SetBool(std::string_view key, bool value) { engine::Preferences::SetInt(key, value ? 1 : 0); }
  static bool GetBool(std::string_view key, bool defaultValue = false) {
    return engine::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
  }
};

}  // namespace KVX_Framework
