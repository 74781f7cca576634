#pragma once

#include "foundation/locator/glim_tool_manager.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine
class TolvTakeScreenshotAndShare;

/// Where the game shares pictures: `Glim::Share()`.
class ShareManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  static void Describe(engine::Type<ShareManager>& type);

  // One for each kind of shot.
  engine::Ref<TolvTakeScreenshotAndShare> rectTransform;
  engine::Ref<TolvTakeScreenshotAndShare> mainScreenshot;
  engine::Ref<TolvTakeScreenshotAndShare> secondCameraTolv;
  engine::Ref<engine::Camera> secondCamera;

  void Init() override {}

  void TakeFullScreenshoot();
  void TakeRectTransformScreenshoot();
  void TakeSecondCameraScreenshoot();

  // Each reports "ShareIntent" with `ID`, whatever the player then does on the sheet.
  void ShareMediaDefaultMessage(engine::Ref<engine::Texture> texture, int ID);
  void ShareMediaCustomMessage(const std::string& text, engine::Ref<engine::Texture> texture, int ID);
};
