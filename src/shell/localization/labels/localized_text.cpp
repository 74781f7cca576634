#include "shell/localization/labels/localized_text.h"

#include "engine/core/log.h"
#include "engine/text/label.h"

namespace Lexiwell {

void LocalizedText::Describe(engine::Type<LocalizedText>& type) {
  type.Base<LocalizedTextComponent>()
      .Field("textApply", &LocalizedText::textApply)
      .Field("fontApply", &LocalizedText::fontApply);
}

void LocalizedText::SetText(engine::Ref<engine::Label> label, const std::string& value,
                            bool /*fallbackLanguage*/) {
  if (!label) return engine::LogWarning("Missing Text Component on {}", GetObject().LogName());
  if (textApply) label->text = value;
  if (const auto font = Localization::Instance()->CurrentFont; fontApply && font) label->font = font;
}

}  // namespace Lexiwell
