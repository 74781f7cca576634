#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// Keeps SDL's video started. Throws `HostError`.
class SdlVideo {
 public:
  /// `drivers` are SDL's names, tried in order, with commas between them.
  explicit SdlVideo(const std::string& drivers);
  SdlVideo(const SdlVideo&) = delete;
  ~SdlVideo();
};

/// A window with a current OpenGL ES 2 context. Throws `HostError`.
class GlWindow {
 public:
  GlWindow(const std::string& title, Vec2Int size, std::uint32_t flags);

  SDL_Window* Handle() const { return window_.get(); }
  /// Asks the driver to keep what was shown in the framebuffer after each swap, and says whether it will.
  bool AskToKeepPicture();

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
