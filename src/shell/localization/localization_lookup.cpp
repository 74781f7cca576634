// The half of `Localization` that turns keys into texts.
#include "engine/core/encoding.h"
#include "engine/core/format_error.h"
#include "engine/core/strings.h"
#include "shell/localization/localization.h"
#include "shell/localization/placeholders.h"
#include "shell/localization/tables/index_object.h"
#include "shell/localization/tables/language_object.h"

namespace Lexiwell {
namespace {

// A zero-width space: it shows nothing, but gives a line a place to wrap.
// `BreakWithInvisibleSpaces` also uses it between words.
constexpr std::string_view kInvisibleSpace = "\u200B";

// Cuts a word into nearly equal runs. With 25 letters and a `longest` of 10 there are 2 breaks and
// a step of 8, so the runs have 8, 8 and 9 letters. It counts code points, not bytes, so a
// multi-byte character is never split. `longest` must be above zero, because it divides.
std::string BreakWord(const std::string& word, std::size_t longest) {
  const std::u32string letters = engine::ToUtf32(word);
  if (letters.size() <= longest) return word;
  const std::size_t breaks = letters.size() / longest;
  const std::size_t step = letters.size() / (breaks + 1);
  std::vector<std::string> runs;
  for (std::size_t run = 0; run <= breaks; ++run) {
    // The last run takes everything that is left, so the remainder of the division is not lost.
    runs.push_back(engine::ToUtf8(letters.substr(run * step, run < breaks ? step : letters.npos)));
  }
  return engine::Join(runs, kInvisibleSpace);
}

}  // namespace

// Null when there is no service, so callers test the result before using it.
engine::Ref<IndexObject> Localization::Index() {
  const auto service = Instance();
  return service ? service->indexLanguage : nullptr;
}

std::string Localization::Get(std::string_view key, const Variables& variables) {
  return Get(key, false, variables);
}

// The `KeyExist` check also proves that `Index()` is not null, which the next line relies on. An
// unknown key comes back in square brackets, without any substitution.
std::string Localization::Get(std::string_view key, bool onlyFalback, const Variables& variables) {
  if (!KeyExist(key)) return IndexObject::KeyNotFound(key);
  return SubstituteVariables(Index()->GetText(key, onlyFalback), variables);
}

std::string Localization::Get(std::string_view key, bool& fallbackText, bool onlyFalback,
                              const Variables& variables) {
  fallbackText = false;
  return Get(key, onlyFalback, variables);
}

// Placeholders are filled by `Get` first, and the arguments are formatted into the result.
std::string Localization::GetFormat(std::string_view key, const TextArguments& arguments) {
  std::string text = Get(key);
  if (arguments.empty() || key.empty()) return text;
  try {
    return engine::FormatList(text, std::vector<engine::FormatArgument>(arguments.begin(), arguments.end()));
  } catch (const engine::FormatError&) {
    // A text whose format does not suit the arguments is shown unformatted instead of passing the
    // error on to the caller.
    return text;
  }
}

std::string Localization::GetFormat(std::string_view key, bool& fallbackText,
                                    const TextArguments& arguments) {
  fallbackText = false;
  return GetFormat(key, arguments);
}

std::string Localization::SubstituteVariables(std::string_view input, const Variables& variables) {
  return SubstituteVariables(input, false, variables);
}

std::string Localization::SubstituteVariables(std::string_view input, bool fallbackOnly,
                                              const Variables& variables) {
  // Stays null without an instance. Text keys then end up in square brackets, while numbered
  // arguments are still filled in.
  engine::Ref<LanguageObject> language;
  if (HasInstance())
    language = fallbackOnly ? instance_->fallbackLanguageObject : instance_->selectedLanguageObject;
  return SubstituteVariables(input, language, variables);
}

std::string Localization::SubstituteVariables(std::string_view input, engine::Ref<LanguageObject> customLang,
                                              const Variables& variables) {
  return FillPlaceholders(input, customLang, variables);
}

bool Localization::KeyExist(std::string_view key) {
  const auto index = Index();
  return index && index->KeyExist(key);
}

std::vector<std::string> Localization::GetKeys() {
  const auto index = Index();
  return index ? index->Keys : std::vector<std::string>();
}

std::string Localization::GetAllText() {
  return Instance() && instance_->selectedLanguageObject ? instance_->selectedLanguageObject->GetAllTexts()
                                                         : "";
}

std::optional<std::string> Localization::GetCommand(std::string_view key, std::string_view command) {
  const auto index = Index();
  return index ? index->GetParameter(key, command) : std::nullopt;
}

// True once the key has a row in the parameters, even if the cells of that row are all empty.
bool Localization::CommandExist(std::string_view key) {
  const auto index = Index();
  return index && index->GetParameters(key);
}

// Text that fits, or a limit of zero or less, comes back unchanged. Otherwise the spaces between
// words turn into invisible ones and long words are cut: "hello wonderful" with a limit of 5
// becomes "hello", "wond" and "erful", joined by invisible spaces.
std::string Localization::BreakWithInvisibleSpaces(std::string_view textToBreak, int maxCharacterLength) {
  if (maxCharacterLength <= 0 || std::ssize(engine::ToUtf32(textToBreak)) <= maxCharacterLength) {
    return std::string(textToBreak);
  }
  std::string broken;
  // Empty for the first word, so the result does not begin with a separator.
  std::string_view separator;
  for (const std::string& word : engine::Split(engine::Replace(textToBreak, kInvisibleSpace, " "), " ")) {
    // A word with a brace is kept whole, since a break inside a placeholder would change the name
    // it holds.
    const bool hasBraces = word.find_first_of("{}") != word.npos;
    broken += hasBraces ? word : std::string(separator) + BreakWord(word, maxCharacterLength);
    separator = kInvisibleSpace;
  }
  return broken;
}

}  // namespace Lexiwell
