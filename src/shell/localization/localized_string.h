#pragma once

#include <string>

#include "shell/localization/localization.h"

namespace Lexiwell {

/// A key with its format arguments, which reads as its text in whatever language is selected by then.
class LocalizedString {
 public:
  static void Describe(engine::Type<LocalizedString>& type) { type.Field("key", &LocalizedString::key); }

  std::string key;
  TextArguments parameters;

  std::string Text() const { return Localization::GetFormat(key, parameters); }
  std::string ToString() const { return Text(); }
  operator std::string() const { return Text(); }

  void AddParameter(TextArgument value) { parameters.push_back(std::move(value)); }
  void ClearParameters() { parameters.clear(); }
};

}  // namespace Lexiwell
