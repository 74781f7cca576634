#pragma once

#include <map>

#include "engine/scene/component.h"
#include "flowkit/text/string_substituter.h"

namespace Flowkit {

/// Texts by key, which any line can use as "{$key}".
class StringTable final : public engine::Component, public ISubstitutionHandler {
 public:
  static void Describe(engine::Type<StringTable>& type);

  /// From the first active table that has the key; empty when none has.
  static std::string GetLocalizedString(std::string_view key);

  std::map<std::string, std::string, std::less<>> strings;

  bool SubstituteStrings(std::string& text) const override;
};

}  // namespace Flowkit
