#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "drive/view.h"
#include "engine/input/input_event.h"

namespace test {

struct AnalyticsEvent {
  std::string name;
  /// Numbers are given as their text.
  std::map<std::string, std::string> params;
};

/// The driver's commands as functions. Pixels count from the top left. Whatever fails throws, with what was
/// on the screen where that helps, and so ends the test.
class Player {
 public:
  virtual ~Player() = default;

  /// Any command; gives the driver's answer as it stands, also when that is a refusal.
  virtual std::string Send(const std::string& line) = 0;
  /// Any command that must succeed: "pause", "network off", "clock +3600".
  std::string Do(const std::string& line);

  void Wait(double seconds);
  /// Looks ten times a second, for at most `limit` seconds of the game's time. A failure names the caller's
  /// line, where the condition says what never came.
  drive::View WaitUntil(const std::function<bool(const drive::View&)>& condition, double limit = 30,
                        std::source_location caller = std::source_location::current());

  void Tap(engine::Vec2 pixel);
  /// Waits until a button with that name or text can be reached and has come to rest, then taps it.
  void TapButton(std::string_view nameOrText);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5);
  void Wheel(float steps);
  void Key(engine::Key key);
  void Type(std::string_view text);

  drive::View Look();
  void Shot(const std::filesystem::path& file);
  std::optional<std::string> Saved(std::string_view variable);
  std::optional<std::string> Pref(std::string_view key);
  void Set(std::string_view variable, std::string_view text);
  std::vector<AnalyticsEvent> Events();
};

}  // namespace test
