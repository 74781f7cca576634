#include "shell/localization/labels/localized_glyphmesh.h"

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/text/text_style.h"
#include "engine/text/world_label.h"
#include "shell/localization/language_fonts.h"

namespace Lexiwell {
namespace {

using Vellum = LocalizedGlyphmeshVellum;

struct EffectFlag {
  std::string_view field;
  bool Vellum::*member;
  std::string_view tag;
};

constexpr EffectFlag kEffectFlags[] = {
    {"pendulumBool", &Vellum::pendulumBool, "pend"}, {"dangleBool", &Vellum::dangleBool, "dangle"},
    {"fadeBool", &Vellum::fadeBool, "fade"},         {"rainbowBool", &Vellum::rainbowBool, "rainb"},
    {"rotationBool", &Vellum::rotationBool, "rot"},  {"bounceBool", &Vellum::bounceBool, "bounce"},
    {"slideBool", &Vellum::slideBool, "slide"},      {"swingBool", &Vellum::swingBool, "swing"},
    {"waveBool", &Vellum::waveBool, "wave"},         {"increaseBool", &Vellum::increaseBool, "incr"},
    {"shakeBool", &Vellum::shakeBool, "shake"},      {"wiggleBool", &Vellum::wiggleBool, "wiggle"}};

std::string Wrapped(std::string_view text, std::string_view tag) {
  return fmt::format("<{0}>{1}</{0}>", tag, text);
}

int MaterialIdOf(const engine::Label& label) {
  const auto words = engine::Split(label.style ? label.style->Name() : "", " ");
  const auto pack = Localization::Instance()->FallbackFontMaterial;
  return pack ? pack->GetMaterialIndex(words.size() > 1 ? words[1] : "") : 0;
}

}  // namespace

void LocalizedGlyphmesh::Describe(engine::Type<LocalizedGlyphmesh>& type) {
  type.Base<LocalizedTextComponent>()
      .Field("MaterialId", &LocalizedGlyphmesh::MaterialId)
      .Field("textApply", &LocalizedGlyphmesh::textApply)
      .Field("fontApply", &LocalizedGlyphmesh::fontApply);
}

void LocalizedGlyphmesh::SetText(engine::Ref<engine::WorldLabel> label, const std::string& value,
                                 bool /*fallbackLanguage*/) {
  if (!label) return;
  if (fontApply) ApplyLanguageFont(*label, MaterialId);
  if (textApply) label->text = value;
}

void LocalizedGlyphmeshVellum::Describe(engine::Type<LocalizedGlyphmeshVellum>& type) {
  type.Base<LocalizedTextComponent>()
      .Field("MaterialId", &Vellum::MaterialId)
      .Field("textApply", &Vellum::textApply)
      .Field("fontApply", &Vellum::fontApply);
  for (const EffectFlag& flag : kEffectFlags) type.Field(flag.field, flag.member);
  type.Field("customTextEffects", &Vellum::customTextEffects);
}

void LocalizedGlyphmeshVellum::SetText(engine::Ref<engine::Label> label, const std::string& value,
                                       bool fallbackLanguage) {
  if (!label) return;
  if (fontApply && MaterialId == -1) MaterialId = MaterialIdOf(*label);
  if (fontApply) ApplyLanguageFont(*label, MaterialId, fallbackLanguage);
  label->text = WithEffects(textApply ? value : label->text);
}

std::string LocalizedGlyphmeshVellum::WithEffects(std::string shown) const {
  for (const EffectFlag& flag : kEffectFlags) {
    if (this->*flag.member) shown = Wrapped(shown, flag.tag);
  }
  for (const std::string& tag : customTextEffects) shown = Wrapped(shown, tag);
  return shown;
}

}  // namespace Lexiwell
