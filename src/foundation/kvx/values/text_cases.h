#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KVX_Framework::ExtensionMethods {

/// "HelloWorld" gives "Hello World". The empty text gives none.
std::optional<std::string> SplitByCapital(std::string_view value);
/// "helloWorld2Go" gives "Hello World 2 Go".
std::string ToTitleCase(std::string_view value);
/// The title case in small letters, with one more blank before every digit.
std::string ToTitleLowerCase(std::string_view value);
/// "HelloWorld" gives "helloWorld".
std::string ToCamelCase(std::string_view value);
/// "hello big world" gives "HelloBigWorld".
std::string ToPascalCase(std::string_view value);

}  // namespace KVX_Framework::ExtensionMethods
