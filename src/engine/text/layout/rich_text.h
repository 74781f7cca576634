#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {

class Sprite;

/// An em's length as a size tag gives it: a share of the label's font size, plus a length.
struct RelativeSize {
  float factor = 1;
  float addend = 0;

  float Resolve(float fontSize) const { return std::max(factor * fontSize + addend, 0.0F); }
};

struct CharacterStyle {
  /// None is the label's own colour.
  std::optional<Color> color;
  float alpha = 1;
  RelativeSize size;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  /// A picture that stands in the character's place.
  Ref<Sprite> sprite;
};

/// The characters from `first` up to `end` that a pair of tags encloses. Without its closing tag a span runs
/// to the end of the text.
struct TagSpan {
  std::string name;
  /// What follows the name and its "=", without quotes: for a link, its id.
  std::string value;
  int first = 0;
  int end = 0;

  bool Contains(int character) const { return character >= first && character < end; }
};

/// What a text may use beyond the built-in tags. Either may be empty.
struct TagVocabulary {
  std::function<Ref<Sprite>(const std::string& name)> findSprite;
  std::function<bool(std::string_view name)> isCustomTag;
};

/// A text as the player reads it: its characters, and what its tags said about them. Bytes that are not UTF-8
/// become U+FFFD.
struct RichText {
  static constexpr char32_t kSpriteCharacter = U'\uFFFC';

  static RichText Plain(std::string_view text);

  /// Understands `<color=#f80>`, `<#f80>`, `<alpha=#80>`, `<size=40>` (also "+8", "80%", "1.2em"), `<b>`,
  /// `<i>`,
  /// `<u>`, `<link="id">`, `<sprite name=Coins>` and `<br>`. Any other tag, or one with a bad value, is text.
  static RichText Parse(std::string_view text, const TagVocabulary& vocabulary = {});

  int Count() const { return int(characters.size()); }
  /// The first `count` characters in UTF-8, without the sprites and zero-width spaces.
  std::string ToString(int count = std::numeric_limits<int>::max()) const;

  std::u32string characters;
  /// One for each character.
  std::vector<CharacterStyle> styles;
  std::vector<TagSpan> links;
  std::vector<TagSpan> customTags;
};

}  // namespace engine
