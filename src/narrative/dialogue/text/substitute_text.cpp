/*
 * Replaces the placeholders in dialogue texts with localized texts and variable values. `Scan`
 * finds them, `Resolve` looks each one up, and `Expand` repeats both, because a value can bring in
 * placeholders of its own. Passes and growth are limited, so texts that name each other still come
 * to an end.
 */
#include "narrative/dialogue/text/substitute_text.h"

#include <regex>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "flowkit/flow/flowchart.h"
#include "foundation/save/save_manager.h"
#include "shell/localization/localization.h"
#include "shell/localization/tables/index_object.h"

namespace {

using Flowkit::Flowchart;
using Lexiwell::Localization;
using Found = std::optional<std::string>;

// For texts that bring in their own placeholders.
constexpr int kMostPasses = 16;
// Counted on top of the length of the text as it came in.
constexpr std::size_t kMostGrowth = std::size_t{16} * 1024;

// "{%Key%}" has the name "Key" and the marker "[%Key]". "{%Key}" has the same two but counts as
// another placeholder, since replacing goes by `text`.
struct Placeholder {
  /// With its braces.
  std::string text;
  bool isKey;
  std::string name;

  std::string Marker() const { return fmt::format("[{}{}]", isKey ? '%' : '$', name); }
  bool operator==(const Placeholder&) const = default;
};

/// Each one once, in the order they first appear.
std::vector<Placeholder> Scan(const std::string& text) {
  static const std::regex kPattern(SubstituteText::SubstituteVariableRegexString);
  std::vector<Placeholder> found;
  for (std::sregex_iterator match(text.begin(), text.end(), kPattern), end; match != end; ++match) {
    const bool isKey = (*match)[1].matched;
    Placeholder placeholder{match->str(), isKey, match->str(isKey ? 1 : 2)};
    if (std::ranges::count(found, placeholder) == 0) found.push_back(std::move(placeholder));
  }
  return found;
}

/// As it was written: `Localization::Get` would bracket the flowchart's variables, which it does not know.
Found RawText(const std::string& key) {
  const auto service = Localization::Instance();
  if (!service) engine::Log("No existe un archivo de configuracion de Lexiwell!!!!!");
  return service && Localization::KeyExist(key) ? Found(service->indexLanguage->GetText(key)) : std::nullopt;
}

Found VariableText(const std::string& name, const Flowchart& flowchart) {
  // The flowchart's own variable wins over a saved one. One of another scope is passed over, even
  // if its name fits.
  for (const auto variable : flowchart.Variables()) {
    if (variable->scope == Flowkit::VariableScope::Private && variable->key == name)
      return variable->ToString();
  }
  static const std::regex kGuid("[a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12}");
  std::smatch id;
  // The id may stand anywhere in the name, but only in lower-case hexadecimal.
  if (!std::regex_search(name, id, kGuid)) return std::nullopt;
  const VariableBase* saved = SaveManager::GetPersistentVariableBase(engine::Guid::Parse(id.str()));
  return saved ? Found(saved->Value()) : std::nullopt;
}

Found Resolve(const Placeholder& placeholder, const Flowchart& flowchart) {
  return placeholder.isKey ? RawText(placeholder.name) : VariableText(placeholder.name, flowchart);
}

/// Leaves no placeholder, and says whether any was filled in.
bool Expand(std::string& text, const Flowchart& flowchart) {
  const std::size_t longest = text.size() + kMostGrowth;
  bool changed = false;
  // One pass more than may look values up: the last only turns what is left into markers. If the
  // text of A is "x{%A}", "{%A}" ends as sixteen x and "[%A]".
  for (int pass = 0; pass <= kMostPasses; ++pass) {
    const std::vector<Placeholder> placeholders = Scan(text);
    if (placeholders.empty()) break;
    for (const Placeholder& placeholder : placeholders) {
      // The length is tested before each replacement, so the last value let in may still go beyond
      // the limit.
      const Found value =
          pass < kMostPasses && text.size() < longest ? Resolve(placeholder, flowchart) : std::nullopt;
      text = engine::Replace(text, placeholder.text, value.value_or(placeholder.Marker()));
      changed |= value.has_value();
    }
  }
  return changed;
}

}  // namespace

std::string SubstituteText::SubstituteVariables(const std::string& input, const Flowchart& flowchart) {
  std::string text = input;
  bool changed = Expand(text, flowchart);
  // `|=` makes this run even when `Expand` has already changed something.
  changed |= stringSubstituer.SubstituteStrings(text);
  // `Expand` writes markers even where it finds no value: "Hi {$who}" has become "Hi [$who]" by
  // now, and `input` still has the braces.
  return changed ? text : input;
}

std::vector<std::string> SubstituteText::KeysIn(const std::string& text) {
  std::vector<std::string> keys;
  for (const Placeholder& placeholder : Scan(text)) {
    // A key written both as "{%A}" and "{%A%}" is listed twice.
    if (placeholder.isKey) keys.push_back(placeholder.name);
  }
  return keys;
}

std::string SubstituteText::TranslateName(const std::string& name) {
  return Localization::KeyExist(name) ? Localization::Get(name) : name;
}
