/*
 * Replaces the shorthand symbols of the scene's tags by their full text.
 */
#include "flowkit/text/custom_tag.h"

#include "engine/core/strings.h"
#include "engine/scene/find.h"

namespace Flowkit {

void CustomTag::Describe(engine::Type<CustomTag>& type) {
  type.Field("tagStartSymbol", &CustomTag::tagStartSymbol)
      .Field("tagEndSymbol", &CustomTag::tagEndSymbol)
      .Field("replaceTagStartWith", &CustomTag::replaceTagStartWith)
      .Field("replaceTagEndWith", &CustomTag::replaceTagEndWith);
}

std::string CustomTag::ExpandAll(std::string text) {
  // Each tag works on the result of the ones before it, so a replacement that contains a later
  // tag's symbol is expanded again.
  for (const auto tag : engine::FindComponents<CustomTag>()) {
    if (tag->Enabled()) tag->Expand(text);
  }
  return text;
}

// An empty symbol is skipped. An empty start replacement removes the start symbol, while an empty
// end replacement leaves the end symbol in the text.
void CustomTag::Expand(std::string& text) const {
  if (!tagStartSymbol.empty()) text = engine::Replace(text, tagStartSymbol, replaceTagStartWith);
  if (!tagEndSymbol.empty() && !replaceTagEndWith.empty())
    text = engine::Replace(text, tagEndSymbol, replaceTagEndWith);
}

}  // namespace Flowkit
