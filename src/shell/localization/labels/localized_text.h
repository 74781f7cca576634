#pragma once

#include "shell/localization/labels/localized_text_component.h"

namespace Lexiwell {

/// Localizes a UI label's text and font, and leaves its style alone.
class LocalizedText final : public LocalizedTextComponent<engine::Label> {
 public:
  static void Describe(engine::Type<LocalizedText>& type);

  bool textApply = true;
  bool fontApply = true;

  void SetText(engine::Ref<engine::Label> label, const std::string& value, bool fallbackLanguage) override;
};

}  // namespace Lexiwell
