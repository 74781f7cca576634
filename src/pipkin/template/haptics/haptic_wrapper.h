#pragma once

#include <functional>
#include <string_view>

#include "pipkin/template/haptics/haptic_pattern.h"

namespace Pipkin {

/// One platform's way to vibrate.
class BaseHapticWrapper {
 public:
  virtual ~BaseHapticWrapper() = default;

  virtual void Init() = 0;
  virtual void Play(float duration, float intensity) = 0;
  virtual void Play(const std::string& patternID) = 0;
  virtual void RegisterPattern(const HapticPattern& pattern) = 0;

 protected:
  /// When `action` throws, the message is logged instead.
  static void Try(const std::function<void()>& action, std::string_view errorMessage);
  /// Only with verbose logging.
  static void Log(std::string_view message);
};

/// Only logs.
class EditorHapticWrapper final : public BaseHapticWrapper {
 public:
  void Init() override { Log("Module is Initialized!"); }
  void Play(float duration, float intensity) override;
  void Play(const std::string& patternID) override;
  void RegisterPattern(const HapticPattern& pattern) override;
};

/// Plays nothing; it only checks that a pattern can be handed over as JSON.
class AppleHapticWrapper final : public BaseHapticWrapper {
 public:
  void Init() override {}
  void Play(float, float) override {}
  void Play(const std::string&) override {}
  void RegisterPattern(const HapticPattern& pattern) override;
};

/// Plays nothing.
class WebHapticWrapper final : public BaseHapticWrapper {
 public:
  /// Milliseconds of vibration and of pause by turns, as browsers take them.
  static std::vector<int> ConvertPattern(const HapticPattern& pattern);

  void Init() override {}
  void Play(float, float) override {}
  void Play(const std::string&) override {}
  void RegisterPattern(const HapticPattern&) override {}
};

}  // namespace Pipkin
