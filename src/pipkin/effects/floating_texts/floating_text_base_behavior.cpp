/*
 * Writes text and color to a label and reports when the text is done, which for this plain kind is
 * at once.
 */
#include "pipkin/effects/floating_texts/floating_text_base_behavior.h"

#include "engine/text/any_label.h"

namespace Pipkin {

void FloatingTextBaseBehavior::Describe(engine::Type<FloatingTextBaseBehavior>& type) {
  type.Field("textRef", &FloatingTextBaseBehavior::textRef);
}

void FloatingTextBaseBehavior::Activate(const std::string& text, float, engine::Color color) {
  Write(textRef, text, color);
  InvokeCompleteEvent();
}

void FloatingTextBaseBehavior::Write(engine::Ref<engine::AnyLabel> label, const std::string& text,
                                     engine::Color color) {
  label->text = text;
  label->TextColor() = color;
}

// Deactivates first, so that listeners find the text already out of use.
void FloatingTextBaseBehavior::Finish() {
  GetObject().SetActive(false);
  InvokeCompleteEvent();
}

}  // namespace Pipkin
