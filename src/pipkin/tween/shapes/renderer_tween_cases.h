/*
 * Declares the cases for sprites, materials and cameras. The engine classes are forward-declared
 * because they appear only inside Ref, while Color is passed by value and its header is included
 * for callers. The inline namespaces put everything within reach of Pipkin, so DOColor is one
 * overload set for sprites and materials.
 */
#pragma once

#include <string>

#include "engine/core/color.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace Pipkin {

inline namespace SpriteRendererTweenCases {

TweenCasePtr DOColor(engine::Ref<engine::SpriteRenderer> sprite, engine::Color color, const Timing& timing);
TweenCasePtr DOFade(engine::Ref<engine::SpriteRenderer> sprite, float alpha, const Timing& timing);

}  // namespace SpriteRendererTweenCases

inline namespace MaterialTweenCases {

// Blends from the value that the property has at the call; `property` is copied into the case.
TweenCasePtr DOColor(engine::Ref<engine::Material> material, const std::string& property, engine::Color value,
                     const Timing& timing);
TweenCasePtr DoFloat(engine::Ref<engine::Material> material, const std::string& property, float value,
                     const Timing& timing);

// For this renderer alone, through its own copy of its material.
TweenCasePtr DOPropertyBlockColor(engine::Ref<engine::Renderer> renderer, const std::string& property,
                                  engine::Color value, const Timing& timing);
TweenCasePtr DOPropertyBlockFloat(engine::Ref<engine::Renderer> renderer, const std::string& property,
                                  float value, const Timing& timing);

}  // namespace MaterialTweenCases

inline namespace CameraTweenCases {

// Shares its name with the rectangle's DOSize; the type of the Ref picks between them.
TweenCasePtr DOSize(engine::Ref<engine::Camera> camera, float size, const Timing& timing);
TweenCasePtr DOFieldOfView(engine::Ref<engine::Camera> camera, float degrees, const Timing& timing);

}  // namespace CameraTweenCases
}  // namespace Pipkin
