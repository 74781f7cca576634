#include "engine/host/sdl/window_loop.h"

#include <thread>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

/// A signal does not wake SDL's wait, so a hidden window looks for one this often.
constexpr int kHiddenWakeMilliseconds = 250;

using Seconds = std::chrono::duration<double>;

double SteadyNow() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

WindowLoop::WindowLoop(SdlHost& host, Engine& engine)
    : host_(host),
      engine_(engine),
      input_(host.GetDisplay()),
      report_(host.GetSettings().Number("display.reportSeconds")) {}

void WindowLoop::Run(const std::function<void()>& afterFirstFrame) {
  host_.GetDisplay().Show();
  // The first frame may wait for the driver to compile its programs; the window is not left blank meanwhile.
  GetSystem<RenderSystem>().ShowBackdrop();
  lastFrame_ = SteadyNow();
  bool first = true;
  // Events are read after the sleep, so each frame answers the very latest input.
  for (HandleEvents(); !host_.IsClosing(); HandleEvents()) {
    if (engine_.IsPaused()) {
      SDL_WaitEventTimeout(nullptr, kHiddenWakeMilliseconds);
    } else {
      RunFrame();
      if (std::exchange(first, false) && afterFirstFrame) afterFirstFrame();
      SleepUntilNextFrame();
    }
  }
  engine_.Close();
}

void WindowLoop::RunFrame() {
  const double now = SteadyNow();
  report_.BeforeFrame(now);
  engine_.RunFrame(now - std::exchange(lastFrame_, now));
  report_.AfterFrame(GetSystem<RenderSystem>(), host_.GetDisplay());
}

void WindowLoop::SleepUntilNextFrame() {
  pacer_.SetRates(host_.GetDisplayMode().refreshRate, host_.targetFrameRate);
  const double now = SteadyNow();
  std::this_thread::sleep_for(Seconds(pacer_.NextFrame(now, host_.GetDisplay().TakeSynchronised()) - now));
}

void WindowLoop::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  const bool hidden = !host_.GetDisplay().IsVisible();
  if (hidden != engine_.IsPaused()) engine_.SetInBackground(hidden);
}

void WindowLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return host_.RequestQuit();
  if (event.type == SDL_WINDOWEVENT) return Handle(event.window);
  input_.Handle(event);
}

void WindowLoop::Handle(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED) GetSystem<RenderSystem>().Invalidate();
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SetFocused(false);
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && !engine_.IsPaused()) engine_.SetFocused(true);
}

}  // namespace engine
