#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Label;
}  // namespace engine
class TouchPoint;

/// Shows the display mode and the frame rate. It also keeps what touch markers would need, but places none.
/// Its object must start active, and then hides itself.
class PointerInput : public engine::Component {
 public:
  static void Describe(engine::Type<PointerInput>& type);

  // It reads as none once its world has gone.
  static inline engine::Ref<PointerInput> Instance;

  static void SetActive(bool Status, bool OnlyPointers);
  static void Toggle(bool OnlyPointers);

  /// One for each finger.
  std::array<engine::Color, 10> crossColors{{{0, 0, 0},
                                             {0, 0, 1},
                                             {0, 1, 1},
                                             {0.5F, 0.5F, 0.5F},
                                             {0, 1, 0},
                                             {0.5F, 0.5F, 0.5F},
                                             {1, 0, 1},
                                             {1, 0, 0},
                                             {1, 1, 1},
                                             {1, 0.92F, 0.016F}}};
  /// The template of a marker.
  engine::Ref<engine::SceneObject> CrossPointer;
  std::vector<engine::Ref<TouchPoint>> Lines;
  std::vector<int> fingers;
  /// Markers without lines and labels.
  bool OnlyPointers = false;
  engine::Ref<engine::Canvas> canvas;
  /// Half the canvas's size.
  float screenW = 0, screenH = 0;
  /// Canvas units to a pixel.
  float Base = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Label> txtFps;
  /// Measurements a second.
  float updateRateSeconds = 4;
  int frameCount = 0;
  float dt = 0, fps = 0;
  /// How long the counted frames took; `dt` also holds what was left over from the last measurement.
  float measured_ = 0;
};
