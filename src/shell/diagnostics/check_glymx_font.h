#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Font;
}

/// A report of the characters that each script's font lacks. When it starts it logs one empty list for each.
class CheckGlymxFont : public engine::Component {
 public:
  static void Describe(engine::Type<CheckGlymxFont>& type);

  /// Each once, in the order they first appear in the UTF-8 text.
  static std::u32string FindMissingChars(std::string_view chars, const engine::Font& font);

  engine::Ref<engine::Font> fontCN, fontJP, fontKO, fontORG, fontRU, fontTH, fontVT;
  std::u32string missingCharsCN, missingCharsJP, missingCharsKO, missingCharsORG, missingCharsRU,
      missingCharsTH, missingCharsVT;

 private:
  void OnStart() override;
};
