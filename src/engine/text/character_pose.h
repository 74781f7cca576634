#pragma once

#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct RichText;

/// How one character is drawn in this picture. It turns and scales about its own middle.
struct CharacterPose {
  /// Its opacity counts for the outline and shadow too.
  Color color;
  /// In ems.
  Vec2 offset;
  Vec2 scale{1};
  float angle = 0;
};

/// Moves and colours the characters of a label that names it as its `animator`.
class ITextAnimator {
 public:
  virtual ~ITextAnimator() = default;

  /// The tags that it knows are taken out of the text, and listed in `RichText::customTags`.
  virtual bool KnowsTag(std::string_view name) const = 0;

  /// Called for each picture, with fresh poses for the characters that show, from the first on.
  virtual void Animate(const RichText& text, std::span<CharacterPose> poses) const = 0;
};

}  // namespace engine
