/*
 * Takes a picture of the screen, of a rectangle or of a second camera, and shares it with a random
 * opening line. The first two dress the screen, and ScreenTaker hands the texture to ImageTaken,
 * whose routine waits for the flash, undresses the screen and shares. The second-camera path skips
 * the dressing: it renders into renderTexture, copies that after the flash, shares the copy and
 * switches the cameras back.
 */
#include "monetization/share/tolv_take_screenshot_and_share.h"

#include "engine/core/random.h"
#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/images/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "foundation/keys/keys_file.h"
#include "monetization/share/flash_effect.h"
#include "monetization/share/screen_taker.h"
#include "monetization/share/social_share.h"
#include "shell/localization/localization.h"

namespace {

using engine::Ref;
using engine::Texture;
using Self = TolvTakeScreenshotAndShare;

}  // namespace

void TolvTakeScreenshotAndShare::Describe(engine::Type<Self>& type) {
  type.Field("goToHide", &Self::goToHide)
      .Field("goToShow", &Self::goToShow)
      .Field("canvasToHide", &Self::canvasToHide)
      .Field("screeenShotArea", &Self::screeenShotArea)
      .Field("toShare", &Self::toShare)
      .Field("toDisableAtEnd", &Self::toDisableAtEnd)
      .Field("screenshotCamera", &Self::screenshotCamera)
      .Operation("TakeScreenshot", &Self::TakeScreenshot)
      .Operation("TakeRectScreenshot", &Self::TakeRectScreenshot)
      .Operation("TakeSecondCameraScreenShot", &Self::TakeSecondCameraScreenShot);
}

void TolvTakeScreenshotAndShare::OnCreate() {
  if (toShare.empty()) toShare = VeziRivezurev::KeysFile::DefaultShareText();
}

void TolvTakeScreenshotAndShare::OnStart() {
  mainCamera = engine::Camera::Main();
  for (std::size_t index = 0; index < messagesScreen.size(); ++index) {
    // Keys count from 1: index 0 reads Share_Screen_1 and index 4 reads Share_Screen_5.
    messagesScreen[index] = Lexiwell::Localization::Get(fmt::format("Share_Screen_{}", index + 1));
  }
}

void TolvTakeScreenshotAndShare::TakeScreenshot() {
  LogStep("-TakeScreenshot A");
  // These steps must match DressScreen(true), because ImageTakenCo undoes them with
  // DressScreen(false).
  SetAllActive(goToHide, false);
  LogStep("-TakeScreenshot B");
  SetAllActive(goToShow, true);
  LogStep("-TakeScreenshot C");
  for (const auto group : canvasToHide) SetGroupShown(group, false);
  LogStep("-TakeScreenshot D");
  ScreenTaker::instance->CaptureScreen({this, &Self::ImageTaken}, TextureFormat::RGB24);
  LogStep("-TakeScreenshot E");
}

void TolvTakeScreenshotAndShare::TakeRectScreenshot() {
  DressScreen(true);
  ScreenTaker::instance->CaptureRect(*screeenShotArea, {this, &Self::ImageTaken}, TextureFormat::RGB24);
}

// Undressing sets fixed states and does not recall earlier ones: an object in goToHide that was
// inactive before the shot is active after it.
void TolvTakeScreenshotAndShare::DressScreen(bool dressed) {
  SetAllActive(goToHide, !dressed);
  SetAllActive(goToShow, dressed);
  for (const auto group : canvasToHide) SetGroupShown(group, !dressed);
}

void TolvTakeScreenshotAndShare::ImageTaken(Ref<Texture> texture) {
  LogStep("-ImageTaken");
  StartRoutine(ImageTakenCo(texture));
}

engine::Routine TolvTakeScreenshotAndShare::ImageTakenCo(Ref<Texture> texture) {
  LogStep("-ImageTakenCo A");
  auto flash = FlashEffect::instance->MakeFlashCo();
  // The screen stays dressed until the flash has finished, so hidden objects do not reappear
  // during it.
  co_await flash;
  LogStep("-ImageTakenCo B");
  DressScreen(false);
  ShareOnce(texture, toDisableAtEnd);
}

void TolvTakeScreenshotAndShare::TakeSecondCameraScreenShot() {
  LogStep("-TakeSecondCameraScreenShot");
  if (renderTexture) return;  // One is under way.
  const engine::Vec2Int size = screenshotCamera->PixelSize();
  // Activates the object, not the camera component, which SecondCameraTakenCo leaves disabled, so
  // a repeat shot needs the component enabled by the caller.
  screenshotCamera->GetObject().SetActive(true);
  screenshotCamera->targetTexture = renderTexture = Texture::Create(engine::Bitmap(size));
  screenshotCamera->orthographicSize = float(size.y);
  StartRoutine(SecondCameraTakenCo());
}

engine::Routine TolvTakeScreenshotAndShare::SecondCameraTakenCo() {
  LogStep("-SecondCameraTakenCo A");
  auto flash = FlashEffect::instance->MakeFlashCo();
  co_await flash;
  // Lets the camera finish drawing this frame into renderTexture before its pixels are read.
  co_await engine::EndOfFrame{};
  LogStep("-SecondCameraTakenCo B");
  const auto picture = Texture::Create(InFormat(renderTexture->Pixels(), TextureFormat::RGB24));
  LogStep("-SecondCameraTakenCo C");
  LogStep("-SecondCameraTakenCo D");
  ShareOnce(picture, nullptr);
  LogStep("-SecondCameraTakenCo E");
  // Also clears the way for the next shot, which TakeSecondCameraScreenShot refuses while
  // renderTexture is set.
  engine::DestroyImmediate(renderTexture);
  screenshotCamera->SetEnabled(false);
  mainCamera->SetEnabled(true);
}

void TolvTakeScreenshotAndShare::ShareOnce(Ref<Texture> texture, Ref<engine::CanvasGroup> toDisable) const {
  // Range leaves out its upper bound, so the index runs from 0 to 4.
  const std::string& opening = messagesScreen[engine::Random::Range(0, int(messagesScreen.size()))];
  SocialShareState::ShareMedia(opening + " " + toShare, texture, toDisable);
  // ShareMedia has already copied the pixels, so the sheet does not need the texture any more.
  engine::Destroy(texture);
}

void TolvTakeScreenshotAndShare::LogStep(std::string_view tag) const { engine::Log("{}{}", LogName(), tag); }
