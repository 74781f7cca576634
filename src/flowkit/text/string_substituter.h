#pragma once

#include <string>
#include <string_view>

namespace Flowkit {

/// A component that fills in placeholders of any text, while its object is active.
class ISubstitutionHandler {
 public:
  virtual ~ISubstitutionHandler() = default;
  /// Says whether it changed the text.
  virtual bool SubstituteStrings(std::string& text) const = 0;
};

/// Replaces each "{$key}", and says whether there was one.
bool FillPlaceholder(std::string& text, std::string_view key, std::string_view value);

/// Gives a text to every handler, and again while one of them changes it.
class StringSubstituter {
 public:
  explicit constexpr StringSubstituter(int recursionDepth = 5) : recursionDepth_(recursionDepth) {}

  /// Says whether it changed the text.
  bool SubstituteStrings(std::string& text) const;

 private:
  int recursionDepth_;
};

}  // namespace Flowkit
