#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class CanvasScaler;
class Image;
class Label;
}  // namespace engine

namespace Pipkin {

/// The loading screen. It shows the sequence's messages across the scene load, then fades and goes.
class LoadingGraphics final : public engine::Component {
 public:
  static void Describe(engine::Type<LoadingGraphics>& type);

  engine::Ref<engine::Label> loadingText;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Camera> loadingCamera;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnLoading(float state, const std::string& message);
  void OnLoadingFinished();
};

}  // namespace Pipkin
