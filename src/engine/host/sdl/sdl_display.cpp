#include "engine/host/sdl/sdl_display.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/host/fit_to_desktop.h"
#include "engine/host/host_error.h"
#include "engine/host/posix/this_device.h"
#include "engine/host/sdl/frame_report.h"
#include "engine/render/images/bitmap.h"

namespace engine {
namespace {

/// Left to itself, SDL would fall back on a driver that shows nothing.
std::string ChooseDrivers() {
  if (auto chosen = EnvironmentVariable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
  const bool hasX11 = !EnvironmentVariable("DISPLAY").empty();
  if (!EnvironmentVariable("WAYLAND_DISPLAY").empty()) return hasX11 ? "x11,wayland" : "wayland";
  if (hasX11) return "x11";
  throw HostError("Cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// That of the display, or what it leaves free for windows.
Vec2Int DesktopSize(int display, bool whole) {
  SDL_Rect desktop{.w = 1920, .h = 1080};
  (whole ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(display, &desktop);
  return {desktop.w, desktop.h};
}

/// A full screen starts at the desktop's size, since there may be no window manager to stretch it.
Vec2Int FirstSize(Vec2Int wanted, bool fullScreen) {
  return fullScreen ? DesktopSize(0, true) : FitToDesktop(wanted, DesktopSize(0, false));
}

}  // namespace

SdlDisplay::SdlDisplay(const std::string& title, Vec2Int size, bool fullScreen)
    : video_(ChooseDrivers()),
      window_(title, FirstSize(size, fullScreen),
              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                  (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
      hasVsync_(SDL_GL_SetSwapInterval(1) == 0),
      keepsPicture_(window_.AskToKeepPicture()) {
  SDL_SetWindowMinimumSize(window_.Handle(), DisplayMode::kShortestSide, DisplayMode::kShortestSide);
}

void SdlDisplay::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon.Data()), icon.Width(), icon.Height(), 32,
                                         icon.Width() * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.Handle(), surface);
  SDL_FreeSurface(surface);
}

void SdlDisplay::Show() { SDL_ShowWindow(window_.Handle()); }

void SdlDisplay::Resize(Vec2Int size) {
  size = FitToDesktop(size, DesktopSize(SDL_GetWindowDisplayIndex(window_.Handle()), false));
  SDL_SetWindowSize(window_.Handle(), size.x, size.y);
}

bool SdlDisplay::IsFullScreen() const { return SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_FULLSCREEN; }

DisplayMode SdlDisplay::Mode() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode);
  return {DrawableSize(), double(mode.refresh_rate)};
}

Vec2Int SdlDisplay::WindowSize() const {
  Vec2Int size;
  SDL_GetWindowSize(window_.Handle(), &size.x, &size.y);
  return size;
}

Vec2Int SdlDisplay::DrawableSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(window_.Handle(), &size.x, &size.y);
  return size;
}

bool SdlDisplay::IsVisible() const {
  return !(SDL_GetWindowFlags(window_.Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void SdlDisplay::Present() {
  const double start = ThreadMilliseconds();
  SDL_GL_SwapWindow(window_.Handle());
  // Otherwise the driver queues pictures up, and each one in the queue delays the answer to a tap.
  glFinish();
  synchronised_ = hasVsync_;
  presentMilliseconds_ += ThreadMilliseconds() - start;
}

}  // namespace engine
