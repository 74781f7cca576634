#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasScaler;
}

enum class DeviceOrientation { Portrait, Landscape };

namespace Misc {

struct CanvasScalerLimit {
  static void Describe(engine::Type<CanvasScalerLimit>& type);

  /// Width over height.
  float aspectLimit = 0;
  /// 0 matches the screen's width, 1 its height.
  float matchValue = 0;
};

struct CanvasScalerConfig {
  static void Describe(engine::Type<CanvasScalerConfig>& type);

  CanvasScalerLimit minLimit;
  CanvasScalerLimit maxLimit;
};

/// Blends a scaler between matching the screen's width and its height, by the screen's shape.
class CanvasScalerController : public engine::Component {
 public:
  static void Describe(engine::Type<CanvasScalerController>& type);

  /// Authored, never detected.
  DeviceOrientation deviceOrientation = DeviceOrientation::Landscape;
  float currentAspect = 0;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  CanvasScalerConfig portraitConfig{{0.45F, 0}, {0.75F, 1}};
  CanvasScalerConfig landscapeConfig{{1.4F, 0.15F}, {2, 0.8F}};

  /// Writes to the scaler only when the match has changed.
  void ScaleCanvas();

 private:
  void OnFrame() override;

  float lastMatchValue_ = -1000;
};

}  // namespace Misc
