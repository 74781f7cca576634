/*
 * Declares the functions that start a case on a UI object; their groups are inline namespaces, so
 * callers write Pipkin::DOFade whatever the target, and the type of the handle picks the overload.
 */
#pragma once

#include "engine/core/color.h"
#include "pipkin/tween/tween_case.h"

namespace engine {
class AnyLabel;
class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class WorldLabel;
}  // namespace engine

namespace Pipkin {

inline namespace GraphicTweenCases {

TweenCasePtr DOColor(engine::Ref<engine::Graphic> graphic, engine::Color color, const Timing& timing);
TweenCasePtr DOFade(engine::Ref<engine::Graphic> graphic, float alpha, const Timing& timing);

}  // namespace GraphicTweenCases

inline namespace UITweenCases {

TweenCasePtr DOFade(engine::Ref<engine::CanvasGroup> group, float alpha, const Timing& timing);
TweenCasePtr DOPreferredHeight(engine::Ref<engine::LayoutElement> element, float height,
                               const Timing& timing);
TweenCasePtr DOFillAmount(engine::Ref<engine::Image> image, float amount, const Timing& timing);

}  // namespace UITweenCases

inline namespace TextTweenCases {

/// Through whole sizes only.
TweenCasePtr DOFontSize(engine::Ref<engine::AnyLabel> label, int size, const Timing& timing);
// The type of the size picks the overload: 20 goes through whole sizes, 20.0F through fractions,
// and a double such as 20.5 is ambiguous, because both conversions rank equal.
TweenCasePtr DOFontSize(engine::Ref<engine::AnyLabel> label, float size, const Timing& timing);
TweenCasePtr DOColor(engine::Ref<engine::WorldLabel> label, engine::Color color, const Timing& timing);
TweenCasePtr DOFade(engine::Ref<engine::WorldLabel> label, float alpha, const Timing& timing);

}  // namespace TextTweenCases
}  // namespace Pipkin
