/*
 * Splits joined words, extracts bracketed text and dumps described values for the log. A dump
 * first writes the value into a JSON document and then walks that, with `Dump` and `DumpLine`
 * calling each other one level deeper each time.
 */
#include "pipkin/core/text_extensions.h"

#include <fmt/format.h>

#include "engine/types/field_json.h"

namespace Pipkin {
inline namespace CoreExtensions {
namespace {

constexpr int kDeepestLevel = 10;

std::string Dump(const engine::Reader& value, int depth);

std::string DumpLine(std::string_view name, const engine::Reader& value, int depth) {
  // Pads an empty string to twice the depth, so depth 2 indents by four spaces.
  return fmt::format("\n{:{}}<b>{}</b>:{}", "", depth * 2, name, Dump(value, depth + 1));
}

std::string Dump(const engine::Reader& value, int depth) {
  if (value.IsNull()) return " NULL";
  if (!value.IsObject() && !value.IsArray()) {
    return " " + (value.IsText() ? value.Text() : engine::PrintJson(value.Raw()));
  }
  // Comes after the plain values, so at the limit these still print and only objects and arrays
  // are cut short.
  if (depth >= kDeepestLevel) return " ...";
  std::string lines;
  if (value.IsObject()) {
    for (const auto& [name, member] : value.Members()) lines += DumpLine(name, member, depth);
  } else {
    for (int index = 0; const auto& item : value.Items())
      lines += DumpLine(std::to_string(index++), item, depth);
  }
  return lines;
}

}  // namespace

std::string AddSpaces(std::string_view text) {
  std::string spaced;
  for (const char letter : text) {
    // "HUDPanel" stays whole, since no small letter stands before its "P".
    const bool afterSmall = !spaced.empty() && spaced.back() >= 'a' && spaced.back() <= 'z';
    if (afterSmall && letter >= 'A' && letter <= 'Z') spaced += ' ';
    spaced += letter;
  }
  return spaced;
}

std::string FindStringInsideBrackets(std::string_view text) {
  for (auto open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
    const std::string_view rest = text.substr(open + 1);
    // In "a[b)c[d]e]" the first "[" meets ")" before any "]", so the second one gives "d]e".
    const auto close = rest.substr(0, rest.find(')')).rfind(']');
    if (close != rest.npos) return std::string(rest.substr(0, close));
  }
  return {};
}

std::string ValueToString(const engine::ValueType& type, const void* value, int depth) {
  engine::JsonDocument document;
  type.write(document.Write().NamingReferences(), value);
  // A negative depth would become a negative width, which the formatter rejects.
  return "Variables:" + Dump(document.Read(), std::max(depth, 0));
}

}  // namespace CoreExtensions
}  // namespace Pipkin
