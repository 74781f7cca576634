/*
 * Starts one of three kinds of screenshot and passes finished pictures on to the share sheet. Each
 * shot method starts work on its own TolvTakeScreenshotAndShare, which later shares the picture
 * itself, without coming back through ShareMediaDefaultMessage or ShareMediaCustomMessage. Those
 * two serve callers that already hold a texture.
 */
#include "monetization/share/share_manager.h"

#include "engine/core/log.h"
#include "engine/render/cameras/camera.h"
#include "monetization/share/social_share.h"
#include "monetization/share/tolv_take_screenshot_and_share.h"
#include "online/analytics/event_funnel.h"

void ShareManager::Describe(engine::Type<ShareManager>& type) {
  type.Field("rectTransform", &ShareManager::rectTransform)
      .Field("mainScreenshot", &ShareManager::mainScreenshot)
      .Field("secondCameraTolv", &ShareManager::secondCameraTolv)
      .Field("secondCamera", &ShareManager::secondCamera)
      .Operation("TakeFullScreenshoot", &ShareManager::TakeFullScreenshoot)
      .Operation("TakeRectTransformScreenshoot", &ShareManager::TakeRectTransformScreenshoot)
      .Operation("TakeSecondCameraScreenshoot", &ShareManager::TakeSecondCameraScreenshoot);
}

void ShareManager::TakeFullScreenshoot() { mainScreenshot->TakeScreenshot(); }

void ShareManager::TakeRectTransformScreenshoot() { rectTransform->TakeRectScreenshot(); }

void ShareManager::TakeSecondCameraScreenshoot() {
  secondCamera->SetEnabled(true);
  if (const auto main = engine::Camera::Main()) {
    // The main camera of the start step may have been a splash's, and be gone.
    secondCameraTolv->mainCamera = main;
    // Stays off until SecondCameraTakenCo enables mainCamera again, so the helper has to hold this
    // camera before the shot starts.
    main->SetEnabled(false);
  }
  secondCameraTolv->TakeSecondCameraScreenShot();
}

void ShareManager::ShareMediaDefaultMessage(engine::Ref<engine::Texture> texture, int ID) {
  // Uses the full-screen helper's closing text alone, without the random opening that its own
  // shots add.
  ShareMediaCustomMessage(mainScreenshot->toShare, texture, ID);
}

void ShareManager::ShareMediaCustomMessage(const std::string& text, engine::Ref<engine::Texture> texture,
                                           int ID) {
  engine::Log("{}-ShareMedia", LogName());
  SocialShareState::ShareMedia(text, texture);
  EventFunnel::SendEvents("ShareIntent", {{"UIToShare", ID}});
}
