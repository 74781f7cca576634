#pragma once

#include <functional>

#include "engine/host/frame_pacer.h"
#include "engine/host/sdl/frame_report.h"
#include "engine/host/sdl/sdl_input.h"

struct SDL_WindowEvent;

namespace engine {

class Engine;
class SdlHost;

/// Runs a started engine in the host's window.
class WindowLoop {
 public:
  WindowLoop(SdlHost& host, Engine& engine);

  /// Shows the window, and returns with the engine closed once the host is closing. `afterFirstFrame` runs
  /// once the first picture is on the screen, for what that picture does not need.
  void Run(const std::function<void()>& afterFirstFrame = {});

 private:
  void RunFrame();
  void SleepUntilNextFrame();
  void HandleEvents();
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);

  SdlHost& host_;
  Engine& engine_;
  SdlInput input_;
  FramePacer pacer_;
  FrameReport report_;
  double lastFrame_ = 0;
};

}  // namespace engine
