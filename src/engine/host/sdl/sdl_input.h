#pragma once

#include <cstdint>
#include <map>

#include "engine/input/input_event.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace engine {

class SdlDisplay;

/// Posts what SDL reports of the mouse, the keyboard and a touch screen to `Input`.
class SdlInput {
 public:
  explicit SdlInput(const SdlDisplay& display);

  void Handle(const SDL_Event& event);

 private:
  void PostMouse(FingerAction action, Vec2Int windowPosition) const;
  void PostFinger(FingerAction action, const SDL_TouchFingerEvent& event);
  int NumberOf(std::int64_t finger);

  const SdlDisplay& display_;
  /// The game's small numbers for the fingers that are down.
  std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
