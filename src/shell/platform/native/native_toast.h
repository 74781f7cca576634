#pragma once

#include <string>

#include "engine/scene/component.h"

/// The device's passing note, near the bottom of the window. It takes no taps, and a new one replaces it.
class NativeToast : public engine::Component {
 public:
  enum class Length { Short, Long };

  static void Show(const std::string& text, Length length = Length::Short);

 private:
  engine::Routine Linger(float seconds);

  static inline engine::Ref<engine::SceneObject> shown_;
};
