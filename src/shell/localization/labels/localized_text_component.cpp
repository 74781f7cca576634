#include "shell/localization/labels/localized_text_component.h"

#include "engine/text/label.h"
#include "engine/text/world_label.h"
#include "shell/localization/language_fonts.h"

namespace Lexiwell {

template <class T>
void LocalizedTextComponent<T>::Describe(engine::Type<LocalizedTextComponent>& type) {
  type.Field("text", &LocalizedTextComponent::text)
      .Field("maintainTextAlignment", &LocalizedTextComponent::maintainTextAlignment_)
      .Field("key", &LocalizedTextComponent::key_)
      .Operation("SetKey", &LocalizedTextComponent::SetKey);
}

template <class T>
void LocalizedTextComponent<T>::OnEnable() {
  Localization::Instance()->AddOnLocalizeEvent(this);
}

template <class T>
void LocalizedTextComponent<T>::OnLocalize() {
  if (!text) text = GetComponent<T>();
  bool fallback = false;
  const std::string value = Localization::GetFormat(key_, fallback, parameters_);
  SetText(text, value, fallback);
  if (text && !maintainTextAlignment_)
    UpdateAlignment(*text, Localization::Instance()->SelectedLanguageDirection());
}

template <class T>
void LocalizedTextComponent<T>::SetKey(std::string key) {
  key_ = std::move(key);
  OnLocalize();
}

template <class T>
void LocalizedTextComponent<T>::AddParameter(TextArgument value) {
  parameters_.push_back(std::move(value));
  OnLocalize();
}

template class LocalizedTextComponent<engine::Label>;
template class LocalizedTextComponent<engine::WorldLabel>;

void UpdateAlignment(engine::AnyLabel& label, LanguageDirection direction) {
  using enum engine::TextAlignment;
  for (auto [along, against] : {std::pair{TopLeft, TopRight}, {Left, Right}, {BottomLeft, BottomRight}}) {
    if (direction == LanguageDirection::RightToLeft) std::swap(along, against);
    if (label.alignment == against) label.alignment = along;
  }
}

void ApplyLanguageFont(engine::AnyLabel& label, int materialId, bool fallbackLanguage) {
  const Localization& service = *Localization::Instance();
  const auto font = fallbackLanguage ? service.FallbackGLMFont : service.CurrentGLMFont;
  const auto pack = fallbackLanguage ? service.FallbackFontMaterial : service.CurrentFontMaterial;
  if (font) label.font = font;
  if (pack) label.style = pack->GetMaterial(materialId);
}

}  // namespace Lexiwell
