/*
 * Enables an image, waits two frames and disables it again; `MakeFlashCo` waits for
 * `DisableFlash`, so whoever awaits it resumes once the image is off.
 */
#include "monetization/share/flash_effect.h"

#include "engine/core/log.h"
#include "engine/ui/graphics/image.h"

void FlashEffect::Describe(engine::Type<FlashEffect>& type) {
  type.Field("spriteIMG", &FlashEffect::spriteIMG).Operation("MakeFlash", &FlashEffect::MakeFlash);
}

void FlashEffect::OnStart() {
  // The last one to start takes the place of any earlier one.
  instance = this;
  if (!spriteIMG) spriteIMG = GetComponent<engine::Image>();
}

engine::Routine FlashEffect::MakeFlashCo() {
  spriteIMG->SetEnabled(true);
  auto fading = DisableFlash();
  co_await fading;
}

engine::Routine FlashEffect::DisableFlash() {
  engine::Log("FLASHING SOUND");
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  spriteIMG->SetEnabled(false);
}
