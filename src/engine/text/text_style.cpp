/*
 * Names the fields that a style's file may set and renames the loaded asset.
 */
#include "engine/text/text_style.h"

namespace engine {

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Field("name", &TextStyle::authoredName_)
      .Field("outlineWidth", &TextStyle::outlineWidth)
      .Field("outlineColor", &TextStyle::outlineColor)
      .Field("shadowOffset", &TextStyle::shadowOffset)
      .Field("shadowColor", &TextStyle::shadowColor);
}

void TextStyle::OnLoaded() {
  // Without an authored name the asset keeps the one it has.
  if (!authoredName_.empty()) SetName(authoredName_);
}

}  // namespace engine
