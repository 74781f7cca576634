#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/localization/system_language.h"

namespace engine {
class Label;
}

/// Writes one of its own texts into a label when it is created, chosen by the device's language. It needs no
/// `Localization`, and does not follow it.
class LocalizationString final : public engine::Component {
 public:
  struct LocalizationData {
    static void Describe(engine::Type<LocalizationData>& type);

    SystemLanguage lang = SystemLanguage::English;
    /// May hold "{GameName}".
    std::string textValue;
  };

  struct ReplaceString {
    static void Describe(engine::Type<ReplaceString>& type);

    std::string before;
    std::string after;
  };

  static void Describe(engine::Type<LocalizationString>& type);

  /// The first is for every language that has none of its own.
  std::vector<LocalizationData> mydata;
  std::vector<ReplaceString> replaceStrings;
  /// None is the object's own label.
  engine::Ref<engine::Label> myText;

 private:
  void OnCreate() override;
  const std::string& TextForDevice() const;
};
