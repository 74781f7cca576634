#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Small values that outlast the run. Any thread may use them while there is an `Engine`. A change reaches
/// the disk by itself within a second, and at the latest when the game is paused, loses focus or quits.
class Preferences {
 public:
  // A key holds one value of one type. Reading it as another gives `fallback`, as a missing key does.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  /// The value of whichever type, as text.
  static std::optional<std::string> GetAsText(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Starts writing now. The frame does not wait for the disk.
  static void Save();
};

}  // namespace engine
