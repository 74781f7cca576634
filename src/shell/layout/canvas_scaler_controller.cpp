#include "shell/layout/canvas_scaler_controller.h"

#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"

namespace Misc {

using namespace engine;

void CanvasScalerLimit::Describe(Type<CanvasScalerLimit>& type) {
  type.Field("aspectLimit", &CanvasScalerLimit::aspectLimit)
      .Field("matchValue", &CanvasScalerLimit::matchValue);
}

void CanvasScalerConfig::Describe(Type<CanvasScalerConfig>& type) {
  type.Field("minLimit", &CanvasScalerConfig::minLimit).Field("maxLimit", &CanvasScalerConfig::maxLimit);
}

void CanvasScalerController::Describe(Type<CanvasScalerController>& type) {
  type.Field("deviceOrientation", &CanvasScalerController::deviceOrientation)
      .Field("canvasScaler", &CanvasScalerController::canvasScaler)
      .Field("portraitConfig", &CanvasScalerController::portraitConfig)
      .Field("landscapeConfig", &CanvasScalerController::landscapeConfig);
}

void CanvasScalerController::OnFrame() {
  currentAspect = Screen::Aspect();
  ScaleCanvas();
}

void CanvasScalerController::ScaleCanvas() {
  const auto& [low, high] =
      deviceOrientation == DeviceOrientation::Portrait ? portraitConfig : landscapeConfig;
  const float match =
      Lerp(low.matchValue, high.matchValue, InverseLerp(low.aspectLimit, high.aspectLimit, currentAspect));
  if (match != lastMatchValue_ && canvasScaler) canvasScaler->matchWidthOrHeight = match;
  lastMatchValue_ = match;
}

}  // namespace Misc
