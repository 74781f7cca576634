#pragma once

#include <string_view>

/// The player's privacy state, which lives in the preferences.
class CCPA {
 public:
  static constexpr std::string_view kAgeKey = "PlayerAge";
  static constexpr int kAdultAge = 16;

  /// Whether nothing may be tracked: the player is under 16 or has opted out. An unknown age is an adult's.
  static bool isMinor();

  // Whether the player has opted out.
  static bool isGDPR();
  static bool isCCPA();
  static bool isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }

  // Anything but 0 opts out.
  static void GDPROptOut(int value);
  static void CCPAOptOut(int value);

  /// Switches the engine's own analytics off after an opt-out, else on.
  static void SetMotorAnalytics();
};

struct DisableAnalyticsOnStartup {
  /// Runs before the first scene.
  static void OnRuntimeMethodLoad();
};
