#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class Settings;

enum class Platform { Android, IOS, Desktop };

/// What the game is told about the device that it runs on.
struct Device {
  Platform platform = Platform::Android;
  /// Whether the game is to behave as it does for its authors, inside their tools.
  bool isEditor = false;
  /// ISO codes.
  std::string language = "en";
  std::string country = "US";
  /// The same in every launch, and different on other devices.
  std::string identifier;
  std::string name;
  std::string model;
  std::string operatingSystem;
  int memoryMegabytes = 4096;
  /// At launch, from 0 to 1. Without a battery it is 1.
  float batteryLevel = 1;

  /// Takes each fact that the settings give below "device". Throws `ContentError`.
  void Override(const Settings& settings);
};

struct DisplayMode {
  Vec2Int size;
  /// In hertz; 0 when it is not known.
  double refreshRate = 0;

  static constexpr int kShortestSide = 64;
  static constexpr int kLongestSide = 8192;
  static bool IsSoundSize(Vec2Int size);

  /// "1080 x 1920 @ 60Hz"
  std::string ToString() const;
};

}  // namespace engine
