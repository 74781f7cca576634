/*
 * Checks text labels from wrapping and alignment to the vertices and pixels they end up as. Most
 * tests spawn a WorldLabel, change its public fields and query it again at once, so layout has to
 * follow the fields without a frame being run. Others read the composed draw list, or compare the
 * stage's picture, one letter per cell. Layout coordinates have their origin at the centre of the
 * box, with y pointing up, and 100 of them make one world unit.
 */
#include <gmock/gmock.h>

#include "engine/core/encoding.h"
#include "engine/core/random_generator.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/stage.h"
#include "engine/text/label.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/world_label.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Labels : testing::Test {
  /// A label in a box of 400 by 200, which holds four lines.
  WorldLabel& Make(std::string text) {
    // Each call spawns one more label, which stays in the scene, so a test that counts drawn items
    // should call this once.
    const auto label = stage.sandbox.Spawn<WorldLabel>(R"({"WorldLabel": {"fontSize": 40, "size": [4, 2]}})");
    label->text = std::move(text);
    return *label;
  }

  static std::vector<std::string> Lines(AnyLabel& label) {
    // Sized by the line count rather than by the characters, so that a line without any, as after
    // a final line break, appears as an empty string.
    std::vector<std::string> lines(label.Layout().LineCount());
    // The placed characters run parallel to those of the content, so one index serves both.
    for (int i = 0; const PlacedCharacter& placed : label.Layout().Characters()) {
      lines[placed.line] += ToUtf8(label.Content().characters.substr(i++, 1));
    }
    return lines;
  }

  const DrawList& Drawn() { return stage.rendering.Compose(); }

  test::Stage stage;
};

TEST_F(Labels, WrapAtBlanksAndHyphensAndInsideAWordOnlyWhenTheyMust) {
  WorldLabel& label = Make("La pastelería necesita well-remembered\n\nWWWWWWWWWWWW\n");
  // A blank or hyphen stays at the end of the line it breaks. Ten W fit in 400 units, so the word
  // of twelve, which has no place to break, is split into ten and two.
  EXPECT_THAT(Lines(label), ElementsAre("La pastelería ", "necesita well-", "remembered\n", "\n",
                                        "WWWWWWWWWW", "WW\n", ""));
  label.wrap = false;
  // Without wrapping only the three line breaks count, which gives four lines.
  EXPECT_EQ(label.Layout().LineCount(), 4);
}

TEST_F(Labels, AlignInTheirBoxWithoutCountingTrailingBlanks) {
  WorldLabel& label = Make("Hola   ");
  const Vec2 size = label.PreferredSize();
  EXPECT_EQ(size, Make("Hola").PreferredSize());
  EXPECT_NEAR(glm::length(label.Layout().Bounds().Center()), 0, 0.01);
  label.alignment = TextAlignment::TopLeft;
  // The top left corner of the box is (-200, 100), and Min is the lower left corner of the text,
  // hence the height taken off 100.
  EXPECT_NEAR(glm::distance(label.Layout().Bounds().Min(), Vec2(-200, 100 - size.y)), 0, 0.01);
  label.alignment = TextAlignment::BottomRight;
  EXPECT_NEAR(glm::distance(label.Layout().Bounds().Min(), Vec2(200 - size.x, -100)), 0, 0.01);
}

TEST_F(Labels, PreferredSizeFollowsTheFieldsAndIsEnough) {
  WorldLabel& label = Make("uno dos tres");
  const Vec2 size = label.PreferredSize();
  EXPECT_EQ(label.PreferredSize(size.x), size);
  // One unit less than the preferred width forces a second line.
  EXPECT_FLOAT_EQ(label.PreferredSize(size.x - 1).y, 2 * size.y);
  label.lineSpacing = 2;
  // Spacing applies between lines and not to the first: 1 + 2 makes three heights for two lines.
  EXPECT_FLOAT_EQ(label.PreferredSize(size.x - 1).y, 3 * size.y);
  label.letterSpacing = 0.1F;
  // Twelve characters have 11 gaps, each 0.1 of the font size 40, which is 4 units.
  EXPECT_NEAR(label.PreferredSize().x, size.x + 11 * 4, 0.01);
  // Kerning pulls the pair together, so it is narrower than its two letters measured apart.
  EXPECT_LT(Make("AV").PreferredSize().x, Make("A").PreferredSize().x + Make("V").PreferredSize().x);
  EXPECT_EQ(Make("").PreferredSize(), Vec2(0));
}

TEST_F(Labels, ShrinkJustEnoughToKeepWordsWholeAndNoFurtherThanAllowed) {
  WorldLabel& label = Make("WWWWWWWWWWWW");
  label.shrinkToFit = true;
  EXPECT_EQ(label.Layout().LineCount(), 1);
  // The tolerance admits widths from just under 398 to 400, so shrinking must stop close to the
  // box's width.
  EXPECT_NEAR(label.Layout().Bounds().width, 399, 1.02);
  label.minFontSize = 38;
  // Ten W but not eleven fit at size 40, so twelve would need about 36.7 or less. The minimum of
  // 38 wins and the word no longer fits.
  EXPECT_FLOAT_EQ(label.Layout().FontSize(), 38);
  label.text = "W";
  // Shrinking starts again from fontSize for each text, so a short one regains the full 40.
  EXPECT_EQ(label.Layout().FontSize(), 40);
}

TEST_F(Labels, CutWhatOverflows) {
  WorldLabel& label = Make("a\nb\nc\nd\ne");
  label.overflow = TextOverflow::Truncate;
  // The last line kept also loses its line break, which would otherwise open a fifth line.
  EXPECT_THAT(Lines(label), ElementsAre("a\n", "b\n", "c\n", "d"));
  EXPECT_FALSE(label.Layout().Ellipsis());
  label.overflow = TextOverflow::Ellipsis;
  // Four letters and the ellipsis; line breaks draw nothing.
  EXPECT_EQ(Drawn().Items().size(), 5U);
  label.wrap = false;
  label.text = "WWWWWWWWWWWW";
  ASSERT_TRUE(label.Layout().Ellipsis());
  EXPECT_LE(label.Layout().Ellipsis()->pen.x + label.Layout().Ellipsis()->step, 200);
  label.text = "fits";
  EXPECT_FALSE(label.Layout().Ellipsis());
}

TEST_F(Labels, FindCaretsAndLinks) {
  WorldLabel& label = Make("añ <link=a>uno</link>\n<link=b>dos</link>\n");
  // There is one caret more than there are characters, since one follows the last, hence the
  // inclusive bound.
  for (int caret = 0; caret <= label.CharacterCount(); ++caret) {
    EXPECT_EQ(label.CaretAt(label.CaretBefore(caret).Center()), caret);
  }
  // A point far up and to the right falls to the end of the first line: caret 6 stands before the
  // line break, which is character 6 of "añ uno".
  EXPECT_EQ(label.CaretAt({999, 999}), 6);
  const auto linkOver = [&](int character) {
    return label.LinkAt(label.Layout().CharacterBox(character).Center());
  };
  EXPECT_THAT((std::vector{linkOver(1), linkOver(3), linkOver(9), label.LinkAt({190, 0})}),
              ElementsAre(-1, 0, 1, -1));
  // An empty text still needs a caret of full height for an input field to show.
  EXPECT_GT(Make("").CaretBefore(0).height, 40);
}

TEST_F(Labels, DrawEveryOutlineUnderEveryLetterAndRevealWithoutMoving) {
  const auto label = stage.sandbox.Spawn<WorldLabel>(
      R"({"WorldLabel": {"text": "a <color=red>b</color><sprite name=Coins>", "style": "Fonts/Outline"}})");
  std::vector<std::string> colors;
  for (const auto& item : Drawn().Items())
    colors.push_back(Drawn().Vertices()[item.firstVertex].color.ToColor().ToHex());
  // Both outlines come before both letters, so the outline of b cannot cover a. The blank draws
  // nothing and the sprite gets no outline.
  EXPECT_THAT(colors, ElementsAre("5B3A2EFF", "5B3A2EFF", "FFFFFFFF", "FF0000FF", "FFFFFFFF"));
  stage.Cells();
  EXPECT_EQ(stage.rendering.DrawCalls(), 1);

  const Vec3 corner = Drawn().Vertices().front().position;
  label->maxVisibleCharacters = 2;
  // The blank counts as a visible character, so a limit of 2 leaves just the outline and the
  // letter of a.
  EXPECT_EQ(Drawn().Items().size(), 2U);
  EXPECT_EQ(Drawn().Vertices().front().position, corner);
}

TEST_F(Labels, OutlinesAreSolidAllRoundTheLetter) {
  stage.sandbox.Spawn(R"({"position": [-0.5, 0], "WorldLabel": {"text": "I", "fontSize": 600,
                          "style": {"outlineWidth": 0.17, "outlineColor": "#f00"}}})");
  // The outline is 0.17 of the font size 600, or 102 units, which fills one cell on each side. The
  // shift of -0.5 centres the letter on a column.
  EXPECT_THAT(stage.Cells(),
              ElementsAre("......", ".RRR..", ".RWR..", ".RWR..", ".RWR..", ".RWR..", ".RRR..", "......"));
}

TEST_F(Labels, AShadowTakesTheOutlinedShapeAndLiesUnderIt) {
  stage.sandbox.Spawn(R"({"position": [-0.5, 0], "WorldLabel": {"text": "I", "fontSize": 600, "style": {
      "outlineWidth": 0.17, "outlineColor": "#f00", "shadowOffset": [0.17, -0.17], "shadowColor": "#00f"}}})");
  // Moved one cell right and down, the shadow is three cells wide at its foot, as the outlined
  // letter is; the bare letter would cast one.
  EXPECT_THAT(stage.Cells(),
              ElementsAre("......", ".RRR..", ".RWR?.", ".RWRB.", ".RWRB.", ".RWRB.", ".RRRB.", "..BBB."));
}

TEST_F(Labels, ThickOutlinesLeaveNoHoleInsideALetter) {
  stage.sandbox.Spawn(R"({"position": [-0.5, 0.5], "WorldLabel": {"text": "O", "fontSize": 400,
                          "style": {"outlineWidth": 0.1, "outlineColor": "#f00"}}})");
  // This cell is the centre of the O, at (-0.5, 0.5), where the outline has to close the hole.
  EXPECT_EQ(stage.Cells()[3][2], 'R');
}

TEST_F(Labels, EffectTagsMoveOnlyWhatTheyEnclose) {
  const auto label =
      stage.sandbox.Spawn<WorldLabel>(R"({"WorldLabel": {"text": "a<wave>b</wave>"}, "TextEffects": {}})");
  EXPECT_EQ(label->Content().ToString(), "ab");
  // Copied, because Drawn returns a reference to a list that the next composition may change.
  const DrawList before = Drawn();
  stage.sandbox.RunFrames(10);
  EXPECT_EQ(Drawn().Vertices()[0].position, before.Vertices()[0].position);
  // Each character has four vertices, so index 4 is the first corner of b.
  EXPECT_NE(Drawn().Vertices()[4].position, before.Vertices()[4].position);
}

TEST_F(Labels, OnACanvasTellLayoutTheirHeightAndCanBeHeldAsAnyLabel) {
  const auto label = stage.sandbox.Spawn<Label>(R"({"rect": {}, "Canvas": {}, "children": [
    {"rect": {"size": [200, 10]}, "Label": {"fontSize": 40}, "ContentSizeFitter": {"verticalFit": "PreferredSize"}}]})");
  const Ref<AnyLabel> any = label;
  any->text = "<b>uno</b> dos tres";
  any->TextColor() = Color::Black();
  stage.sandbox.RunFrames();
  // Four lines fill 200 units at this font size, so one takes 50, and the text needs two in a
  // width of 200.
  EXPECT_FLOAT_EQ(label->Rectangle().Size().y, 100);
  EXPECT_EQ(label->color, Color::Black());
  EXPECT_EQ(label->ShownText(), "uno dos tres");
}

TEST_F(Labels, SurviveAnyText) {
  // The null character is written as a braced list because a literal would end at it and add an
  // empty string.
  const std::string pieces[] = {"<",        ">",
                                "</",       "size=",
                                "-900",     "0",
                                "%",        "u",
                                "link",     "<u>",
                                "<size=0>", "<size=999>",
                                "\n",       " ",
                                "-",        "\xff",
                                "\u0301",   "\u200B",
                                "漢",       "\t",
                                {'\0'},     "<sprite name=Coins>",
                                "<wave>",   "word"};
  const auto label =
      stage.sandbox.Spawn<WorldLabel>(R"({"WorldLabel": {"style": "Fonts/Headline"}, "TextEffects": {}})");
  // A fixed seed makes a failing round repeatable.
  RandomGenerator random(1);
  for (int round = 0; round < 400; ++round) {
    label->text.clear();
    for (int i = round % 24; i > 0; --i) label->text += pieces[random.Range(0, int(std::size(pieces)))];
    // Starts below zero, so empty and inverted boxes are tried too.
    label->size = Vec2(random.Range(-1, 9), random.Range(-1, 9)) / 5.0F;
    label->overflow = TextOverflow(round % 3);
    label->shrinkToFit = round % 5 == 0;
    // The caret asked for may lie past the end of a short text, and must still lead to a valid
    // one.
    ASSERT_LE(label->CaretAt(label->CaretBefore(round % 9).Center()), label->CharacterCount());
    // The sum is not finite if either coordinate is infinite or not a number, so one check covers
    // both.
    for (const Vertex& vertex : Drawn().Vertices())
      ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y));
  }
}

}  // namespace
}  // namespace engine
