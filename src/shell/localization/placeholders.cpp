/*
 * Replaces placeholders in braces with key texts, saved variables, global variables or numbered
 * arguments. Each pass of `FillPlaceholders` lists the placeholders in the current text,
 * classifies them with `KindOf`, looks each up through `ValueOf` and writes the result back.
 * Values can bring in new placeholders, so passes repeat until none is left or a limit is reached.
 * Throughout, an empty optional means that nothing was found and becomes square brackets, while an
 * empty string is a real value.
 */
#include "shell/localization/placeholders.h"

#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "foundation/save/save_manager.h"
#include "shell/localization/localization.h"
#include "shell/localization/tables/index_object.h"
#include "shell/localization/tables/language_object.h"

namespace Lexiwell {
namespace {

// Passes 0 to 15 look values up; pass 16 only puts what is left into brackets.
constexpr int kMostPasses = 16;
// How many bytes the text may be longer than the input before lookups stop. It bounds texts that
// multiply, which could grow huge within few passes.
constexpr std::size_t kMostGrowth = std::size_t{16} * 1024;

using Found = std::optional<std::string>;

struct Placeholder {
  enum class Kind { TextKey, VariableById, VariableByPath, Global, Argument };

  Kind kind;
  /// As it is written, with its braces.
  std::string text;

  // Drops the opening brace, the sign and the closing brace: "{%title}" has 8 characters, so 5 are
  // taken from position 2, giving "title".
  std::string Name() const { return text.substr(2, text.size() - 3); }
  // Keeps the sign but has no braces of its own, so a later pass does not take it for a
  // placeholder again.
  std::string Bracketed() const { return "[" + text.substr(1, text.size() - 2) + "]"; }
  bool operator==(const Placeholder&) const = default;
};

bool IsName(std::string_view text, std::string_view barred) {
  return !text.empty() && text.find_first_of(barred) == text.npos &&
         text.find_first_of(engine::kWhiteSpace) == text.npos;
}

// "{%title}" is a text key, "{$gold}" a global, "{$a:b}" a path and "{$2}" an argument. "{$2x}"
// and "{$a:b:c}" are none of these and stay as written, braces included.
std::optional<Placeholder::Kind> KindOf(char sign, std::string_view name) {
  using enum Placeholder::Kind;
  if (sign == '%' && IsName(name, "%")) return TextKey;
  if (sign != '$') return std::nullopt;
  // Tested before the other forms, because an id may begin with a digit or look like a plain name.
  // Only the exact spelling that `ToString` gives counts as an id.
  if (const auto id = engine::Guid::TryParse(name); id && id->ToString() == name) return VariableById;
  const std::size_t colon = name.find(':');
  if (!IsName(name.substr(0, colon), "$")) return std::nullopt;
  if (colon != name.npos)
    return IsName(name.substr(colon + 1), ":$") ? std::optional(VariableByPath) : std::nullopt;
  // `front` is valid here, as `IsName` has already refused an empty name.
  if (!engine::IsDigit(name.front())) return Global;
  return std::ranges::all_of(name, engine::IsDigit) ? std::optional(Argument) : std::nullopt;
}

/// Each one once, in the order they first appear.
std::vector<Placeholder> FindPlaceholders(std::string_view text) {
  std::vector<Placeholder> found;
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find_first_of("{}", open + 1);
    // Another opening brace before the closing one drops only the outer brace: in "{{%a}" the
    // search goes on from position 1 and finds "{%a}".
    if (close == text.npos || text[close] != '}' || close < open + 2) continue;
    const auto kind = KindOf(text[open + 1], text.substr(open + 2, close - open - 2));
    if (!kind) continue;
    Placeholder placeholder{*kind, std::string(text.substr(open, close + 1 - open))};
    if (std::ranges::count(found, placeholder) == 0) found.push_back(std::move(placeholder));
  }
  return found;
}

Found TextOfKey(std::string_view key, engine::Ref<LanguageObject> language) {
  if (!Localization::HasInstance()) {
    engine::Log("No existe un archivo de configuracion de Lexiwell!!!!!");
    return std::nullopt;
  }
  const auto index = Localization::Instance()->indexLanguage;
  const auto row = index ? index->RowOf(key) : std::nullopt;
  // A known key with an empty text gives "", so its placeholder vanishes; an unknown key or a null
  // language gives none.
  return row && language ? Found(language->GetText(*row).value_or("")) : std::nullopt;
}

// Counted from 1: "{$1}" is the first variable. Zero, a number beyond the list and one that does
// not parse all give none.
Found ArgumentNumbered(std::string_view digits, std::span<const std::string> variables) {
  const int number = engine::TryParseNumber<int>(digits).value_or(0);
  return number >= 1 && number <= std::ssize(variables) ? Found(variables[number - 1]) : std::nullopt;
}

Found TextOf(const VariableBase* variable) { return variable ? Found(variable->Value()) : std::nullopt; }

Found ValueOf(const Placeholder& placeholder, engine::Ref<LanguageObject> language,
              std::span<const std::string> variables) {
  using enum Placeholder::Kind;
  const std::string name = placeholder.Name();
  switch (placeholder.kind) {
    case TextKey:
      return TextOfKey(name, language);
    case Argument:
      return ArgumentNumbered(name, variables);
    case Global:
      return SaveManager::GetStringGlobalVar(name);
    case VariableById:
      return TextOf(SaveManager::GetPersistentVariableBase(engine::Guid::Parse(name)));
    case VariableByPath:
      return TextOf(SaveManager::GetPersistentVariableBase(name));
  }
  return std::nullopt;
}

}  // namespace

std::string FillPlaceholders(std::string_view input, engine::Ref<LanguageObject> language,
                             std::span<const std::string> variables) {
  std::string text(input);
  for (int pass = 0; pass <= kMostPasses; ++pass) {
    const std::vector<Placeholder> placeholders = FindPlaceholders(text);
    if (placeholders.empty()) break;
    for (const Placeholder& placeholder : placeholders) {
      // Checked before each replacement, so growth can stop lookups in the middle of a pass. If
      // the text of `a` is "{%a}x", the result is "[%a]" followed by 16 times "x".
      const bool givenUp = pass == kMostPasses || text.size() > input.size() + kMostGrowth;
      const Found value = givenUp ? std::nullopt : ValueOf(placeholder, language, variables);
      text = engine::Replace(text, placeholder.text, value.value_or(placeholder.Bracketed()));
    }
  }
  return text;
}

}  // namespace Lexiwell
