#include "shell/localization/labels/localize_glim.h"

#include "engine/text/label.h"
#include "engine/text/world_label.h"

template <class T>
void LocalizeGlimLabel<T>::Describe(engine::Type<LocalizeGlimLabel>& type) {
  type.template Base<Lexiwell::LocalizedTextComponent<T>>().Field("MaterialId",
                                                                  &LocalizeGlimLabel::MaterialId);
}

template <class T>
void LocalizeGlimLabel<T>::SetText(engine::Ref<T> label, const std::string& value, bool fallbackLanguage) {
  if (!label) return;
  Lexiwell::ApplyLanguageFont(*label, MaterialId, fallbackLanguage);
  label->text = value;
}

template class LocalizeGlimLabel<engine::Label>;
template class LocalizeGlimLabel<engine::WorldLabel>;

void LocalizeGlimTextFont::Describe(engine::Type<LocalizeGlimTextFont>& type) {
  type.Field("text", &LocalizeGlimTextFont::text).Field("MaterialId", &LocalizeGlimTextFont::MaterialId);
}

void LocalizeGlimTextFont::OnEnable() {
  if (!text) text = GetComponent<engine::Label>();
  if (text) Lexiwell::ApplyLanguageFont(*text, MaterialId);
}
