/*
 * Starts the cases that animate labels, images and other UI objects. Each alias in the unnamed
 * namespace ties PropertyCase to the field, or the part of a field, that it drives. A DO function
 * passes its handle, end value and timing to StartCase, which builds the case, sets its timing and
 * starts it. Nothing is stored here; the returned pointer lets a caller pause, complete or kill
 * the case.
 */
#include "pipkin/tween/shapes/ui_tween_cases.h"

#include "engine/text/world_label.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "pipkin/tween/shapes/tween_case_function.h"

namespace Pipkin {

using engine::AnyLabel;
using engine::CanvasGroup;
using engine::Color;
using engine::Graphic;
using engine::Image;
using engine::LayoutElement;
using engine::Ref;
using engine::WorldLabel;

namespace {

struct WholeFontSize : Field<AnyLabel, &AnyLabel::fontSize> {
  static void Set(AnyLabel& label, float size) { label.fontSize = std::trunc(size); }
};

using GraphicColor = PropertyCase<Field<Graphic, &Graphic::color>>;
using Fade = PropertyCase<OneOf<Field<Graphic, &Graphic::color>, &Color::a>>;
using CanvasGroupFade = PropertyCase<Field<CanvasGroup, &CanvasGroup::alpha>>;
using LayoutElementPrefferedHeight = PropertyCase<Field<LayoutElement, &LayoutElement::preferredHeight>>;
using ImageFill = PropertyCase<Field<Image, &Image::fillAmount>>;
using TextFontSize = PropertyCase<WholeFontSize>;
using GlymxFontSize = PropertyCase<Field<AnyLabel, &AnyLabel::fontSize>>;
using TextMeshColor = PropertyCase<Field<WorldLabel, &WorldLabel::color>>;
using TextMeshFade = PropertyCase<OneOf<Field<WorldLabel, &WorldLabel::color>, &Color::a>>;

}  // namespace

// The definitions must stand in the same inline namespaces as their declarations. Placed directly
// in Pipkin they would be new functions, and the declared ones would stay undefined.
inline namespace GraphicTweenCases {

// Drives the whole colour with its alpha, so a DOFade that runs on the same graphic competes with
// it for the alpha.
TweenCasePtr DOColor(Ref<Graphic> graphic, Color color, const Timing& timing) {
  return StartCase<GraphicColor>(timing, graphic, color);
}

TweenCasePtr DOFade(Ref<Graphic> graphic, float alpha, const Timing& timing) {
  return StartCase<Fade>(timing, graphic, alpha);
}

}  // namespace GraphicTweenCases

inline namespace UITweenCases {

TweenCasePtr DOFade(Ref<CanvasGroup> group, float alpha, const Timing& timing) {
  return StartCase<CanvasGroupFade>(timing, group, alpha);
}

TweenCasePtr DOPreferredHeight(Ref<LayoutElement> element, float height, const Timing& timing) {
  return StartCase<LayoutElementPrefferedHeight>(timing, element, height);
}

TweenCasePtr DOFillAmount(Ref<Image> image, float amount, const Timing& timing) {
  return StartCase<ImageFill>(timing, image, amount);
}

}  // namespace UITweenCases

inline namespace TextTweenCases {

TweenCasePtr DOFontSize(Ref<AnyLabel> label, int size, const Timing& timing) {
  return StartCase<TextFontSize>(timing, label, size);
}

TweenCasePtr DOFontSize(Ref<AnyLabel> label, float size, const Timing& timing) {
  return StartCase<GlymxFontSize>(timing, label, size);
}

TweenCasePtr DOColor(Ref<WorldLabel> label, Color color, const Timing& timing) {
  return StartCase<TextMeshColor>(timing, label, color);
}

TweenCasePtr DOFade(Ref<WorldLabel> label, float alpha, const Timing& timing) {
  return StartCase<TextMeshFade>(timing, label, alpha);
}

}  // namespace TextTweenCases
}  // namespace Pipkin
