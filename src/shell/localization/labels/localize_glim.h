#pragma once

#include "shell/localization/labels/localized_text_component.h"

/// Localizes a label's text, font and style, always all three.
template <class T>
class LocalizeGlimLabel : public Lexiwell::LocalizedTextComponent<T> {
 public:
  static void Describe(engine::Type<LocalizeGlimLabel>& type);

  int MaterialId = 0;

  void SetText(engine::Ref<T> label, const std::string& value, bool fallbackLanguage) override;
};

extern template class LocalizeGlimLabel<engine::Label>;
extern template class LocalizeGlimLabel<engine::WorldLabel>;

class LocalizeGlimGlyphmesh final : public LocalizeGlimLabel<engine::WorldLabel> {};
class LocalizeGlimTextMeshMesh final : public LocalizeGlimLabel<engine::WorldLabel> {};
class LocalizeGlimGlyphmeshVellum final : public LocalizeGlimLabel<engine::Label> {};

/// Gives a label the language's font and a style whenever it is enabled; its text is someone else's business.
class LocalizeGlimTextFont final : public engine::Component {
 public:
  static void Describe(engine::Type<LocalizeGlimTextFont>& type);

  /// None is the object's own label.
  engine::Ref<engine::Label> text;
  int MaterialId = 0;

 private:
  void OnEnable() override;
};
