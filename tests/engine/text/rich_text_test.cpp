/*
 * Checks how marked-up text is parsed into plain characters, a style for each, and spans for links
 * and custom tags. What does not parse as a known tag has to stay visible as typed.
 */
#include "engine/text/layout/rich_text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(RichText, ShowsWhatIsNotAGoodTagAsText) {
  // Closing tags without an opening one vanish, while unknown names and out-of-range or malformed
  // values stay as text. Each invalid byte sequence becomes one replacement character.
  const std::pair<std::string, std::string> cases[] = {
      {"<B>a</b><i>b</i><u>c</u><br>d", "abc\nd"},
      {"<color=red>a</color></color></size></link>", "a"},
      {"1 < 2 > 0 <3 <<b>x", "1 < 2 > 0 <3 <x"},
      {"<wave>a</wave><></>", "<wave>a</wave><></>"},
      {"<color=mud><alpha=#z1><b x>", "<color=mud><alpha=#z1><b x>"},
      {"<size=nan><size=1e9><size=99999><size=><size=5cm>",
       "<size=nan><size=1e9><size=99999><size=><size=5cm>"},
      {"<sprite name=../secret>", "<sprite name=../secret>"},
      {"ñ\xff<b>\xc3", "ñ\uFFFD\uFFFD"},
  };
  for (const auto& [written, shown] : cases) EXPECT_EQ(RichText::Parse(written).ToString(), shown);
  EXPECT_EQ(RichText::Plain("<b>a").ToString(), "<b>a");
}

TEST(RichText, TagsNest) {
  const auto text = RichText::Parse(
      "<#f00>á<color=\"#00f\"><size=50%>b<size=+4>c</size></color><alpha=#00>d</size></color><size=9>e");
  EXPECT_EQ(text.styles[0].color, (Color{1, 0, 0}));
  EXPECT_EQ(text.styles[1].color, (Color{0, 0, 1}));
  EXPECT_EQ(text.styles[3].color, (Color{1, 0, 0}));
  // Both colours are closed by now, so the last character has none of its own.
  EXPECT_EQ(text.styles[4].color, std::nullopt);
  EXPECT_EQ(text.styles[3].alpha, 0);
  std::vector<float> sizes;
  for (const CharacterStyle& style : text.styles) sizes.push_back(style.size.Resolve(40));
  // Sizes resolve against the label's 40, not the enclosing size: +4 inside 50% gives 44, not 24.
  // Closing it brings back 20, even though a colour was closed in between.
  EXPECT_THAT(sizes, testing::ElementsAre(40, 20, 44, 20, 9));
}

TEST(RichText, SpansCountCharactersAndRunToTheEndWhenLeftOpen) {
  const auto text = RichText::Parse("ñ<link=\"https://a.test/?b=c d\">é<wave 2>x</link>y",
                                    {.isCustomTag = [](std::string_view name) { return name == "wave"; }});
  // The end is exclusive: the link covers characters 1 and 2, while the unclosed wave runs to 4,
  // the length of the text.
  EXPECT_THAT(text.links, testing::ElementsAre(testing::FieldsAre("link", "https://a.test/?b=c d", 1, 3)));
  EXPECT_THAT(text.customTags, testing::ElementsAre(testing::FieldsAre("wave", "2", 2, 4)));
}

}  // namespace
}  // namespace engine
