#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/text/layout/text_format.h"

namespace engine {

class Component;
class DrawList;
class Font;
class ITextAnimator;
class TextLayout;
class TextStyle;
struct RichText;
template <class T>
class Type;

/// What `Label` and `WorldLabel` share; a `Ref<AnyLabel>` holds either. The fields, those of `TextFormat`
/// too, may change at any time: every question is answered for what they hold at that moment.
///
/// Characters are counted as the player sees them, without tags. Points and sizes are in the units of
/// `fontSize`, from the object's origin.
class AnyLabel : public TextFormat {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  AnyLabel();
  virtual ~AnyLabel();

  std::string text;
  /// None is the default font.
  Ref<Font> font;
  /// None is plain letters.
  Ref<TextStyle> style;
  /// Turn it off to show what a player or a server wrote.
  bool richText = true;
  /// The rest keep their places, unseen.
  int maxVisibleCharacters = kAllCharacters;
  Ref<ITextAnimator> animator;

  /// The component's own `color`.
  virtual Color& TextColor() = 0;
  virtual Component& AsComponent() = 0;

  /// `font`, or else the default one.
  Ref<Font> ShownFont() const;

  /// Both stay valid until a field changes.
  const RichText& Content();
  const TextLayout& Layout();

  int CharacterCount();
  /// What the text needs at its full font size when it wraps at `width`; 0 is no limit.
  Vec2 PreferredSize(float width = 0);

  /// The index into `Content().links` of the link at a point, or -1.
  int LinkAt(Vec2 point);
  /// The upright line, of no width, in front of a character or behind the last one.
  Rect CaretBefore(int character);
  /// The caret position nearest to a point.
  int CaretAt(Vec2 point);

  Color CharacterColor(int character);
  /// Recolours a character, with its underline, until the text changes.
  void SetCharacterColor(int character, Color color);

 protected:
  /// Defined in any_label_fields.h.
  template <class T>
  static void DescribeText(Type<T>& type);

  virtual Rect TextBox() const = 0;
  void DrawText(DrawList& list, Color tint);

 private:
  class Cache;

  /// The cache, brought up to date with the text.
  Cache& Shaped();

  std::unique_ptr<Cache> cache_;
};

}  // namespace engine
