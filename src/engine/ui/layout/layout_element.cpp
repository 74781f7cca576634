/*
 * Replaces the measured sizes one by one with the element's own values, where these are zero or
 * more.
 */
#include "engine/ui/layout/layout_element.h"

namespace engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

LayoutSize LayoutElement::Overrule(LayoutSize size, Axis axis) const {
  const auto pick = [axis](Vec2 own, float other) { return own[axis] >= 0 ? own[axis] : other; };
  const float min = pick({minWidth, minHeight}, size.min);
  // The preferred size never falls below the minimum: `minWidth` 50 over a measured preferred
  // width of 30 gives 50 for both.
  return {min, std::max(min, pick({preferredWidth, preferredHeight}, size.preferred)),
          pick({flexibleWidth, flexibleHeight}, size.flexible)};
}

}  // namespace engine
