#pragma once

#include <filesystem>
#include <string>

#include "engine/input/input_event.h"

namespace engine {
class Engine;
class HeadlessHost;
}  // namespace engine

namespace drive {

/// Works a headless game as a player and their device would. Pixels count from the display's top left. Each
/// action runs the frames that it takes, and throws when it cannot be done.
class Controls {
 public:
  static constexpr int kFramesPerSecond = 60;

  Controls(engine::HeadlessHost& host, engine::Engine& engine) : host_(host), engine_(engine) {}

  engine::HeadlessHost& GetHost() const { return host_; }

  /// Time passes on the device also while the game is paused. No frame runs once the game wants to close.
  void RunFrames(int count);
  void Wait(double seconds);

  void Tap(engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  /// Where the pointer is; at first, that is the middle of the display.
  void Wheel(float steps);
  void Press(engine::Key key);
  void Type(const std::string& text);

  /// Writes a PNG.
  void Shot(const std::filesystem::path& file);

  void SetPaused(bool paused);

 private:
  void PostFinger(engine::FingerAction action, engine::Vec2 pixel);
  void Post(engine::InputEvent event);

  engine::HeadlessHost& host_;
  engine::Engine& engine_;
  std::int64_t frames_ = 0;
  std::int64_t framesWhilePaused_ = 0;
  bool hasPointer_ = false;
};

}  // namespace drive
