#pragma once

#include <vector>

#include "shell/localization/labels/localized_text_component.h"

namespace Lexiwell {

/// Localizes a world label's text, font and style.
class LocalizedGlyphmesh final : public LocalizedTextComponent<engine::WorldLabel> {
 public:
  static void Describe(engine::Type<LocalizedGlyphmesh>& type);

  int MaterialId = 0;
  bool textApply = true;
  bool fontApply = true;

  void SetText(engine::Ref<engine::WorldLabel> label, const std::string& value,
               bool fallbackLanguage) override;
};

/// The same for a UI label, whose text it can also wrap in tags for a `TextEffects` on the label's object.
class LocalizedGlyphmeshVellum final : public LocalizedTextComponent<engine::Label> {
 public:
  static void Describe(engine::Type<LocalizedGlyphmeshVellum>& type);

  /// -1 looks up the style that the label was authored with.
  int MaterialId = -1;
  bool textApply = true;
  bool fontApply = true;

  bool pendulumBool = false;
  bool dangleBool = false;
  bool fadeBool = false;
  bool rainbowBool = false;
  bool rotationBool = false;
  bool bounceBool = false;
  bool slideBool = false;
  bool swingBool = false;
  bool waveBool = false;
  bool increaseBool = false;
  bool shakeBool = false;
  bool wiggleBool = false;
  std::vector<std::string> customTextEffects;

  void SetText(engine::Ref<engine::Label> label, const std::string& value, bool fallbackLanguage) override;

 private:
  std::string WithEffects(std::string shown) const;
};

}  // namespace Lexiwell
