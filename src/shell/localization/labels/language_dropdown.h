#pragma once

#include "engine/scene/component.h"
#include "shell/localization/localization.h"

namespace engine {
class Dropdown;
}

namespace Lexiwell {

/// Lets the player choose among the supported languages, and always shows the selected one.
class LanguageDropdown final : public engine::Component, public ILocalize {
 public:
  static void Describe(engine::Type<LanguageDropdown>& type);

  /// None is the object's own.
  engine::Ref<engine::Dropdown> dropdown;

  void CreateDropdown();
  void OnLocalize() override;

 private:
  void OnStart() override;
  void OnOptionChosen(int position);
};

}  // namespace Lexiwell
