// A label's rich text: content, translations and whatever a server's message puts on a label.
#include "engine/text/layout/rich_text.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No sprite name resolves here, and only "wave" and "shake" are known as custom tags, so input
  // reaches both the known and the unknown case.
  const engine::TagVocabulary vocabulary{
      [](const std::string&) { return engine::Ref<engine::Sprite>(); },
      [](std::string_view name) { return name == "wave" || name == "shake"; }};
  const auto text = engine::RichText::Parse(fuzz::Text(data, size), vocabulary);
  fuzz::Require(text.styles.size() == text.characters.size());
  for (const auto* spans : {&text.links, &text.customTags}) {
    // Spans are half-open: first may equal end, and end may equal the character count.
    for (const auto& span : *spans)
      fuzz::Require(0 <= span.first && span.first <= span.end && span.end <= text.Count());
  }
  std::ignore = text.ToString();
  std::ignore = text.ToString(text.Count() / 2);
  return 0;
}
