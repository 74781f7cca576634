#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class CanvasGroup;
class Texture;
}  // namespace engine

/// Dresses the screen for a picture, takes it, flashes, undresses the screen and shares the picture. The
/// scene must hold a `ScreenTaker` and a `FlashEffect`.
class TolvTakeScreenshotAndShare : public engine::Component {
 public:
  static void Describe(engine::Type<TolvTakeScreenshotAndShare>& type);

  // For the time of the picture.
  std::vector<engine::Ref<engine::SceneObject>> goToHide;
  std::vector<engine::Ref<engine::SceneObject>> goToShow;
  std::vector<engine::Ref<engine::CanvasGroup>> canvasToHide;

  /// On a canvas that the main camera draws.
  engine::Ref<engine::RectTransform> screeenShotArea;
  /// Ends every message. When empty at creation, it becomes the project's default.
  std::string toShare;
  /// One of these, at random, begins the message.
  std::array<std::string, 5> messagesScreen;
  /// Hidden when the share sheet returns.
  engine::Ref<engine::CanvasGroup> toDisableAtEnd;
  engine::Ref<engine::Camera> screenshotCamera;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Texture> renderTexture;

  void TakeScreenshot();
  void TakeRectScreenshot();
  /// Ends with `screenshotCamera` disabled and `mainCamera` enabled.
  void TakeSecondCameraScreenShot();
  /// Destroys the texture once it is shared.
  void ImageTaken(engine::Ref<engine::Texture> texture);

 private:
  void OnCreate() override;
  void OnStart() override;
  void DressScreen(bool dressed);
  engine::Routine ImageTakenCo(engine::Ref<engine::Texture> texture);
  engine::Routine SecondCameraTakenCo();
  void ShareOnce(engine::Ref<engine::Texture> texture, engine::Ref<engine::CanvasGroup> toDisable) const;
  void LogStep(std::string_view tag) const;
};
