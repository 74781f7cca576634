/*
 * Fades the screen by sweeping a material's threshold from 0 to 1, or back. `FadeIn` and `FadeOut`
 * share one routine, which switches input off, moves `fadeValue_` frame by frame, raises the event
 * for its direction, calls the caller's callback and gives input back a frame later. The setters
 * keep a value and pass it to the material, which must be there before they or a fade are used.
 */
#include "shell/transitions/transition_controller.h"

#include "engine/prelude.h"
#include "engine/render/images/texture.h"
#include "engine/render/materials/material.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace Glimmerbark::RivirevarerManager {

void TransitionController::Describe(engine::Type<TransitionController>& type) {
  using Self = TransitionController;
  type.Field("fadeValue", &Self::fadeValue_)
      .Field("fadeMaterial", &Self::fadeMaterial_)
      .Field("textureToStartWith", &Self::textureToStartWith)
      .Field("pingPong", &Self::pingPong)
      .Field("transitionTexture", &Self::transitionTexture_)
      .Field("patternTexture", &Self::patternTexture_)
      .Field("fadeBorder", &Self::fadeBorder_)
      .Field("negative", &Self::negative_)
      .Field("transitionColor", &Self::transitionColor_)
      .Field("useColor", &Self::useColor_)
      .Field("cover", &Self::cover);
}

void TransitionController::OnCreate() {
  // The default material is loaded only if none was assigned.
  if (!fadeMaterial_) {
    fadeMaterial_ = engine::Assets::Load<engine::Material>("FadeMaterial/TransitionShaderWithTexture");
  }
  if (!fadeMaterial_) return;
  fadeMaterial_->SetFloat("_Threshold", 0);
  fadeMaterial_->SetFloat("_Cutoff", fadeValue_);
  fadeMaterial_->SetTexture("_TranTex", textureToStartWith);
  for (const char* texture : {"_TranTex", "_PatternTex"}) {
    // Keeps the vertical tiling and derives the horizontal one from the screen: an aspect of 0.5
    // and a height of 2 give (1, 2).
    const float height = fadeMaterial_->GetTextureScale(texture).y;
    fadeMaterial_->SetTextureScale(texture, {engine::Screen::Aspect() * height, height});
  }
}

void TransitionController::FadeIn(float speed, engine::Callback<> FadeInFinished) {
  StartFade(Direction::In, speed, std::move(FadeInFinished));
}

void TransitionController::FadeOut(float speed, engine::Callback<> FadeOutFinished) {
  StartFade(Direction::Out, speed, std::move(FadeOutFinished));
}

void TransitionController::StartFade(Direction direction, float speed, engine::Callback<> finished) {
  // Two fades at once would both write `fadeValue_`. A fade stopped before its end does not call
  // its callback, and the new one takes over giving input back.
  runningFade_.Stop();
  runningFade_ = StartRoutine(Fade(direction, speed, std::move(finished)));
}

engine::Routine TransitionController::Fade(Direction direction, float speed, engine::Callback<> finished) {
  co_await engine::EndOfFrame{};
  SuspendInput();
  const bool covering = direction == Direction::In;
  // With `pingPong` the property keeps its value; otherwise it is 1 on the way in and 0 on the way
  // out.
  if (!pingPong) fadeMaterial_->SetFloat("_Negative", covering);
  // If the value is already at its goal the loop does not run, but the event and the callback
  // still follow.
  for (float swept = 0; covering ? fadeValue_ < 1 : fadeValue_ > 0;) {
    // `speed` is the length of the fade in seconds: at 2, a frame of 0.02 seconds adds 0.01. Zero
    // or less finishes in one step and avoids the division.
    swept = speed > 0 ? engine::Clamp01(swept + engine::Time::DeltaTime() / speed) : 1;
    SetFadeValue(covering ? swept : 1 - swept);
    co_await engine::NextFrame{};
  }
  (covering ? EndFadeIn : EndFadeOut).Invoke();
  finished();
  // Input stays off for one more frame after the callback, so whatever it changed is in place
  // before the first tap.
  co_await engine::NextFrame{};
  RestoreInput();
}

void TransitionController::SetFadeValue(float value) {
  fadeValue_ = value;
  fadeMaterial_->SetFloat("_Threshold", value);
  if (!cover) return;
  // Assigned at every step, so the cover also follows a change of material made through
  // `SetFadeMaterial`.
  cover->material = fadeMaterial_;
  cover->SetEnabled(value > 0);
}

void TransitionController::SuspendInput() {
  const auto current = engine::EventSystem::Current();
  // The object is remembered, as a fade that replaces a stopped one finds it already inactive and
  // may get no current system to ask.
  if (!eventSystemObj_ && current) eventSystemObj_ = current->GetObject();
  if (eventSystemObj_) eventSystemObj_->SetActive(false);
}

void TransitionController::RestoreInput() {
  if (!eventSystemObj_) return;
  eventSystemObj_->SetActive(true);
  for (const auto system : engine::FindComponents<engine::EventSystem>()) {
    // Other event systems, such as one that came with a scene loaded during the fade, are removed
    // with their objects so that the remembered one remains.
    if (eventSystemObj_ != &system->GetObject()) engine::Destroy(system->GetObject());
  }
}

void TransitionController::SetFadeMaterial(engine::Ref<engine::Material> material) {
  fadeMaterial_ = material;
  // Gives the new material, and the cover, the present threshold. The other settings are not sent
  // again and stay as the material has them.
  SetFadeValue(fadeValue_);
}

void TransitionController::SetTransitionTexture(engine::Ref<engine::Texture> texture) {
  transitionTexture_ = texture;
  // A shader without the property is left alone; the texture is still kept in the field.
  if (fadeMaterial_->HasProperty("_TranTex")) fadeMaterial_->SetTexture("_TranTex", texture);
}

void TransitionController::SetPatternTexture(engine::Ref<engine::Texture> texture) {
  patternTexture_ = texture;
  fadeMaterial_->SetTexture("_PatternTex", texture);
}

void TransitionController::SetFadeBorder(float border) {
  fadeBorder_ = border;
  fadeMaterial_->SetFloat("_FadeBorder", border);
}

void TransitionController::SetNegative(bool negative) {
  negative_ = negative;
  fadeMaterial_->SetFloat("_Negative", negative);
}

void TransitionController::SetTransitionColor(engine::Color color) {
  transitionColor_ = color;
  if (fadeMaterial_->HasProperty("_Color")) fadeMaterial_->SetColor("_Color", color);
}

void TransitionController::SetUseColor(bool useColor) {
  useColor_ = useColor;
  if (fadeMaterial_->HasProperty("_UseColor")) fadeMaterial_->SetFloat("_UseColor", useColor);
}

}  // namespace Glimmerbark::RivirevarerManager
