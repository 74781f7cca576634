#include "engine/text/layout/rich_text.h"

#include <charconv>
#include <map>

#include "engine/core/encoding.h"
#include "engine/text/layout/markup_tag.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;
constexpr float kLargestFactor = 10;

std::optional<RelativeSize> ParseSize(std::string_view text) {
  const bool isStep = text.starts_with('+') || text.starts_with('-');
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [rest, error] = std::from_chars(text.begin(), text.end(), number, std::chars_format::fixed);
  if (error != std::errc{} || !(std::abs(number) <= kLargestSize)) return std::nullopt;

  const std::string_view unit(rest, text.end());
  if (unit.empty() || unit == "px") return RelativeSize{isStep ? 1.0F : 0.0F, number};
  if (isStep || (unit != "%" && unit != "em")) return std::nullopt;
  return RelativeSize{std::min(unit == "%" ? number / 100 : number, kLargestFactor), 0};
}

std::optional<float> ParseAlpha(std::string_view text) {
  if (text.size() != 3 || text[0] != '#') return std::nullopt;
  const auto color = Color::Parse("#000000" + std::string(text.substr(1)));
  return color ? std::optional(color->a) : std::nullopt;
}

/// Opens or closes one level of a nesting tag; false for an opening tag without a good value.
template <class V>
bool Nest(std::vector<V>& stack, const MarkupTag& tag, std::optional<V> value) {
  if (tag.closes && !stack.empty()) stack.pop_back();
  if (!tag.closes && value) stack.push_back(*value);
  return tag.closes || value;
}

bool Nest(int& depth, const MarkupTag& tag) {
  if (!tag.value.empty()) return false;
  depth = std::max(depth + (tag.closes ? -1 : 1), 0);
  return true;
}

class Parser {
 public:
  explicit Parser(const TagVocabulary& vocabulary) : vocabulary_(vocabulary) {}

  RichText Run(std::string_view text) && {
    while (!text.empty()) {
      const auto tag = MarkupTag::Read(text);
      text.remove_prefix(tag && Apply(*tag) ? tag->length : AddWords(text));
    }
    for (const auto& [name, open] : openSpans_) {
      for (const std::size_t index : open) SpansNamed(name)[index].end = result_.Count();
    }
    return std::move(result_);
  }

 private:
  /// False when the tag is to be shown as text.
  bool Apply(const MarkupTag& tag) {
    if (tag.name == "color") return Nest(colors_, tag, Color::Parse(tag.value));
    if (tag.name.starts_with('#')) return !tag.closes && Nest(colors_, tag, Color::Parse(tag.name));
    if (tag.name == "alpha") return Nest(alphas_, tag, ParseAlpha(tag.value));
    if (tag.name == "size") return Nest(sizes_, tag, ParseSize(tag.value));
    if (tag.name == "b") return Nest(bold_, tag);
    if (tag.name == "i") return Nest(italic_, tag);
    if (tag.name == "u") return Nest(underline_, tag);
    if (tag.name == "sprite") return AddSprite(tag.value);
    if (tag.name == "br" || tag.name == "br/") return Add(U'\n');
    const bool isSpan = tag.name == "link" || (vocabulary_.isCustomTag && vocabulary_.isCustomTag(tag.name));
    if (isSpan) MarkSpan(tag);
    return isSpan;
  }

  /// Adds all up to where the next tag may start, and returns its length.
  std::size_t AddWords(std::string_view text) {
    const std::string_view words = text.substr(0, text.find('<', 1));
    for (const char32_t character : ToUtf32(words)) Add(character);
    return words.size();
  }

  bool AddSprite(std::string_view value) {
    static constexpr std::string_view kAttribute = "name=";
    if (value.starts_with(kAttribute)) value = Unquoted(value.substr(kAttribute.size()));
    const auto sprite = vocabulary_.findSprite ? vocabulary_.findSprite(std::string(value)) : Ref<Sprite>();
    return sprite && Add(RichText::kSpriteCharacter, sprite);
  }

  bool Add(char32_t character, Ref<Sprite> sprite = {}) {
    result_.characters += character;
    result_.styles.push_back(
        {colors_.empty() ? std::nullopt : std::optional(colors_.back()), alphas_.empty() ? 1 : alphas_.back(),
         sizes_.empty() ? RelativeSize{} : sizes_.back(), bold_ > 0, italic_ > 0, underline_ > 0, sprite});
    return true;
  }

  void MarkSpan(const MarkupTag& tag) {
    std::vector<TagSpan>& spans = SpansNamed(tag.name);
    std::vector<std::size_t>& open = openSpans_[tag.name];
    if (!tag.closes) {
      open.push_back(spans.size());
      spans.push_back({tag.name, std::string(tag.value), result_.Count()});
    } else if (!open.empty()) {
      spans[open.back()].end = result_.Count();
      open.pop_back();
    }
  }

  std::vector<TagSpan>& SpansNamed(std::string_view name) {
    return name == "link" ? result_.links : result_.customTags;
  }

  const TagVocabulary& vocabulary_;
  RichText result_;
  std::vector<Color> colors_;
  std::vector<float> alphas_;
  std::vector<RelativeSize> sizes_;
  int bold_ = 0;
  int italic_ = 0;
  int underline_ = 0;
  std::map<std::string, std::vector<std::size_t>> openSpans_;
};

}  // namespace

RichText RichText::Plain(std::string_view text) {
  RichText plain{ToUtf32(text)};
  plain.styles.resize(plain.characters.size());
  return plain;
}

RichText RichText::Parse(std::string_view text, const TagVocabulary& vocabulary) {
  return Parser(vocabulary).Run(text);
}

std::string RichText::ToString(int count) const {
  std::u32string shown = characters.substr(0, std::max(count, 0));
  std::erase(shown, kSpriteCharacter);
  std::erase(shown, U'\u200B');
  return ToUtf8(shown);
}

}  // namespace engine
