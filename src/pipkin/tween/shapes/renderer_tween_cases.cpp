/*
 * Animates sprite colours, named material properties and camera settings. Each function picks a
 * PropertyCase alias whose property says how to read and write the value, and StartCase gets the
 * target and the end value. Sprites and cameras are changed through public fields, materials
 * through a getter and setter that take a property name.
 */
#include "pipkin/tween/shapes/renderer_tween_cases.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::Camera;
using engine::Color;
using engine::Material;
using engine::Ref;
using engine::Renderer;
using engine::SpriteRenderer;

namespace {

// The getter and setter are template arguments, so one struct serves both colours and floats, and
// only the name is stored in each case.
template <class V, auto Getter, auto Setter>
struct MaterialProperty {
  using Target = Material;
  using Value = V;

  // An owned copy, because the case goes on using it after the caller's string may be gone.
  std::string name;

  V Get(Material& material) const { return (material.*Getter)(name); }
  void Set(Material& material, V value) const { (material.*Setter)(name, value); }
};

using ColorProperty = MaterialProperty<Color, &Material::GetColor, &Material::SetColor>;
using FloatProperty = MaterialProperty<float, &Material::GetFloat, &Material::SetFloat>;

using ColorChange = PropertyCase<Field<SpriteRenderer, &SpriteRenderer::color>>;
using Fade = PropertyCase<OneOf<Field<SpriteRenderer, &SpriteRenderer::color>, &Color::a>>;
using MaterialColor = PropertyCase<ColorProperty>;
using MaterialFloat = PropertyCase<FloatProperty>;
using CameraSize = PropertyCase<Field<Camera, &Camera::orthographicSize>>;
using CameraFOV = PropertyCase<Field<Camera, &Camera::fieldOfView>>;

}  // namespace

inline namespace SpriteRendererTweenCases {

TweenCasePtr DOColor(Ref<SpriteRenderer> sprite, Color color, const Timing& timing) {
  return StartCase<ColorChange>(timing, sprite, color);
}

TweenCasePtr DOFade(Ref<SpriteRenderer> sprite, float alpha, const Timing& timing) {
  // Only alpha is replaced at each step, so a tint set elsewhere during the fade survives. DOColor
  // writes alpha too, so when both run on one sprite the later write of each step wins.
  return StartCase<Fade>(timing, sprite, alpha);
}

}  // namespace SpriteRendererTweenCases

inline namespace MaterialTweenCases {

TweenCasePtr DOColor(Ref<Material> material, const std::string& property, Color value, const Timing& timing) {
  // Writes to the given material itself, so whatever else uses that material shows the change.
  return StartCase<MaterialColor>(timing, material, value, ColorProperty{property});
}

TweenCasePtr DoFloat(Ref<Material> material, const std::string& property, float value, const Timing& timing) {
  return StartCase<MaterialFloat>(timing, material, value, FloatProperty{property});
}

TweenCasePtr DOPropertyBlockColor(Ref<Renderer> renderer, const std::string& property, Color value,
                                  const Timing& timing) {
  // The case holds the material and not the renderer, so Validate tests whether the material still
  // exists.
  return StartCase<MaterialColor>(timing, renderer->OwnMaterial(), value, ColorProperty{property});
}

TweenCasePtr DOPropertyBlockFloat(Ref<Renderer> renderer, const std::string& property, float value,
                                  const Timing& timing) {
  return StartCase<MaterialFloat>(timing, renderer->OwnMaterial(), value, FloatProperty{property});
}

}  // namespace MaterialTweenCases

inline namespace CameraTweenCases {

TweenCasePtr DOSize(Ref<Camera> camera, float size, const Timing& timing) {
  return StartCase<CameraSize>(timing, camera, size);
}

TweenCasePtr DOFieldOfView(Ref<Camera> camera, float degrees, const Timing& timing) {
  return StartCase<CameraFOV>(timing, camera, degrees);
}

}  // namespace CameraTweenCases
}  // namespace Pipkin
