#pragma once

#include "engine/text/any_label.h"
#include "engine/types/type.h"

namespace engine {

template <class T>
void AnyLabel::DescribeText(Type<T>& type) {
  type.Field("text", &T::text)
      .Field("font", &T::font)
      .Field("style", &T::style)
      .Field("fontSize", &T::fontSize)
      .Field("alignment", &T::alignment)
      .Field("wrap", &T::wrap)
      .Field("overflow", &T::overflow)
      .Field("shrinkToFit", &T::shrinkToFit)
      .Field("minFontSize", &T::minFontSize)
      .Field("lineSpacing", &T::lineSpacing)
      .Field("letterSpacing", &T::letterSpacing)
      .Field("richText", &T::richText)
      .Field("maxVisibleCharacters", &T::maxVisibleCharacters)
      .Field("animator", &T::animator)
      .Operation(
          "SetText", +[](T& label, const std::string& text) { label.text = text; });
}

}  // namespace engine
