#pragma once

#include <string>
#include <vector>

#include "flowkit/text/string_substituter.h"

namespace Flowkit {
class Flowchart;
}

/// Fills in the placeholders of dialogue texts.
class SubstituteText {
 public:
  /// Group 1 is the key of "{%Key}" or "{%Key%}", group 2 the name of "{$name}".
  static constexpr char SubstituteVariableRegexString[] = R"((?:\{%([^{}%\s]+)%?\})|(?:\{\$([^{}\$\s]+)\}))";

  /// A key gives its text in the selected language. A name gives the flowchart's private variable, else the
  /// save variable whose id it contains. What those bring in is searched again, but not without end. Beside
  /// one that was filled in, the rest are left in square brackets; a text with none comes back as it was.
  static std::string SubstituteVariables(const std::string& input, const Flowkit::Flowchart& flowchart);

  /// The keys that the text itself names, in their order.
  static std::vector<std::string> KeysIn(const std::string& text);

  /// The text of that key, or else the name itself.
  static std::string TranslateName(const std::string& name);

 private:
  static constexpr Flowkit::StringSubstituter stringSubstituer{5};
};
