/*
 * Starts SDL video and a hidden window at the first MakeCurrent and keeps both.
 */
#include "engine/host/headless/offscreen_display.h"

#include <SDL.h>

namespace engine {

void OffscreenDisplay::MakeCurrent() {
  if (!video_) video_.emplace("offscreen");
  if (!window_) window_.emplace("", size_, SDL_WINDOW_HIDDEN);
}

}  // namespace engine
