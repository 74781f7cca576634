/*
 * Turns a label's text into drawn characters in stages: the text is parsed and shaped, arranged in
 * the label's box, given a pose for each visible character, and painted. `Shaped` is the way into
 * the cache, and compares the label's present fields with those of the last shaping. Fields can
 * therefore be changed freely, and the next query or drawing picks the change up.
 */
#include "engine/text/any_label.h"

#include "engine/text/fonts/font.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_settings.h"

namespace engine {
namespace {

Ref<Sprite> FindSprite(const std::string& name) {
  const auto& sprites = TextSettings::Get().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? Ref<Sprite>() : found->second;
}

RichText ContentOf(const AnyLabel& label) {
  if (!label.richText) return RichText::Plain(label.text);
  const auto isCustomTag = [&](std::string_view name) {
    return label.animator && label.animator->KnowsTag(name);
  };
  return RichText::Parse(label.text, {FindSprite, isCustomTag});
}

Color ColorOf(const CharacterStyle& style, Color labelColor) {
  // The label's alpha is set to 1 here because the next line multiplies by it. With a style alpha
  // of 0.5 and a label alpha of 0.5 the result is 0.25; otherwise the label's would count twice.
  const Color color = style.color.value_or(labelColor.WithAlpha(1));
  return color.WithAlpha(color.a * style.alpha * labelColor.a);
}

}  // namespace

/// Each result with what it was made from, so that it is made again only when that has changed.
class AnyLabel::Cache {
 public:
  ShapedText shaped;
  // Filled anew by each `DrawText`, and kept between draws so that its memory is reused.
  std::vector<CharacterPose> poses;

  void Reshape(const AnyLabel& label) {
    const Reading reading{label.ShownFont().Id(), label.animator ? label.animator.Id() : ObjectId{},
                          label.richText};
    if (reading == reading_ && label.text == text_) return;
    shaped = ShapedText(ContentOf(label), *label.ShownFont());
    reading_ = reading;
    text_ = label.text;
    // The layout and the measurements were made from the old shaped text, so they must go even if
    // format and box stay the same.
    arranged_.reset();
    measures_ = {};
  }

  const TextLayout& Arrange(const TextFormat& format, const Rect& box) {
    const std::pair setting(format, box);
    // An empty `arranged_` differs from any setting, so the first call after a reshape arranges
    // again.
    if (arranged_ != setting) layout_.Arrange(shaped, format, box);
    arranged_ = setting;
    return layout_;
  }

  Vec2 Measure(const TextFormat& format, float width) {
    const std::pair setting(format, width);
    // A width of 0 or less uses slot 0, and a positive one slot 1. Asking for 200 and 300 in turn
    // would measure each time, as both share slot 1.
    Measurement& kept = measures_[width > 0];
    if (kept.setting != setting) kept = {setting, LineBreaker(shaped, format, width).Measure().size};
    return kept.size;
  }

 private:
  using Reading = std::tuple<ObjectId, ObjectId, bool>;

  struct Measurement {
    std::optional<std::pair<TextFormat, float>> setting;
    Vec2 size;
  };

  std::string text_;
  Reading reading_;
  std::optional<std::pair<TextFormat, Rect>> arranged_;
  TextLayout layout_;
  /// A layout group asks for both in every frame: the size without a limit, and that for a width.
  std::array<Measurement, 2> measures_;
};

AnyLabel::AnyLabel() = default;
AnyLabel::~AnyLabel() = default;

AnyLabel::Cache& AnyLabel::Shaped() {
  if (!cache_) cache_ = std::make_unique<Cache>();
  cache_->Reshape(*this);
  return *cache_;
}

Ref<Font> AnyLabel::ShownFont() const { return font ? font : TextSettings::Get().defaultFont; }

const RichText& AnyLabel::Content() { return Shaped().shaped.rich; }

const TextLayout& AnyLabel::Layout() { return Shaped().Arrange(*this, TextBox()); }

int AnyLabel::CharacterCount() { return Content().Count(); }

// An empty text is answered without shaping, and so without needing a font.
Vec2 AnyLabel::PreferredSize(float width) { return text.empty() ? Vec2(0) : Shaped().Measure(*this, width); }

int AnyLabel::LinkAt(Vec2 point) {
  const int character = Layout().CharacterAt(point);
  // The layout covers hidden characters too, so a link that is not yet revealed has to be ruled
  // out here.
  if (character >= maxVisibleCharacters) return -1;
  const auto& links = Content().links;
  const auto found =
      std::ranges::find_if(links, [&](const TagSpan& link) { return link.Contains(character); });
  return found == links.end() ? -1 : int(found - links.begin());
}

Rect AnyLabel::CaretBefore(int character) { return Layout().CaretBefore(character); }

int AnyLabel::CaretAt(Vec2 point) { return Layout().CaretAt(point); }

Color AnyLabel::CharacterColor(int character) {
  return Content().styles.at(character).color.value_or(TextColor().WithAlpha(1));
}

void AnyLabel::SetCharacterColor(int character, Color color) {
  // The color is written into the shaped text, so it lasts only until a change of text, font,
  // animator or `richText` shapes the label again.
  Shaped().shaped.rich.styles.at(character).color = color;
}

void AnyLabel::DrawText(DrawList& list, Color tint) {
  if (text.empty() || tint.a * TextColor().a <= 0) return;
  const TextLayout& layout = Layout();
  // `Layout` has just gone through `Shaped`, so the cache exists and matches the label.
  const RichText& content = cache_->shaped.rich;
  std::vector<CharacterPose>& poses = cache_->poses;
  // With 10 characters, a limit of 4 gives 4 poses, a limit of 50 gives 10, and a negative one
  // gives none.
  poses.resize(std::clamp(maxVisibleCharacters, 0, int(layout.Characters().size())));
  // Each pose starts afresh, so what the animator did in the last draw does not add up.
  for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = {ColorOf(content.styles[i], TextColor())};
  if (animator) animator->Animate(content, poses);
  TextPainter{list, *ShownFont(), cache_->shaped, layout, poses, tint}.Paint(style);
}

}  // namespace engine
