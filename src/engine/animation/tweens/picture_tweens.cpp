/*
 * Builds the tweens for colours, opacity, image filling and material values. Each names a field,
 * or a pair of functions that read and write the value, and leaves the running to To.
 */
#include "engine/animation/tweens/tweens.h"
#include "engine/render/materials/material.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace engine {
namespace {

template <class T>
Tween Alpha(Ref<T> shown, float end, float seconds) {
  return Tweens::To(
      shown, [=] { return shown->color.a; }, [=](float alpha) { shown->color.a = alpha; }, end, seconds);
}

}  // namespace

// This writes the whole colour, alpha included, so it competes with a Fade on the same graphic.
Tween Tweens::Tint(Ref<Graphic> graphic, Color end, float seconds) {
  return To(graphic, &Graphic::color, end, seconds);
}

Tween Tweens::Tint(Ref<SpriteRenderer> sprite, Color end, float seconds) {
  return To(sprite, &SpriteRenderer::color, end, seconds);
}

Tween Tweens::Fade(Ref<Graphic> graphic, float endAlpha, float seconds) {
  // Red, green and blue are left as they are at each step, even if other code changes them
  // meanwhile.
  return Alpha(graphic, endAlpha, seconds);
}

Tween Tweens::Fade(Ref<SpriteRenderer> sprite, float endAlpha, float seconds) {
  return Alpha(sprite, endAlpha, seconds);
}

Tween Tweens::Fade(Ref<CanvasGroup> group, float endAlpha, float seconds) {
  return To(group, &CanvasGroup::alpha, endAlpha, seconds);
}

Tween Tweens::Fill(Ref<Image> image, float end, float seconds) {
  return To(image, &Image::fillAmount, end, seconds);
}

Tween Tweens::MaterialFloat(Ref<Material> material, const std::string& property, float end, float seconds) {
  // Both functions hold their own copy of the property name, so the caller's string need not
  // outlive this call.
  const auto get = [=] { return material->GetFloat(property); };
  const auto set = [=](float value) { material->SetFloat(property, value); };
  return To(material, get, set, end, seconds);
}

}  // namespace engine
