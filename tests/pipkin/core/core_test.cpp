/*
 * Checks the shared helpers for hashing, random draws, value pairs, weighted lists, text, time,
 * access to fields by name, scenes, folders and pixels. The random helpers draw from one
 * engine-wide generator, so tests that sample many draws seed it first and judge the set or the
 * count. Tests that need a clock, files or scene objects build a Sandbox, whose options can fix
 * the local time or supply files.
 */
#include <gmock/gmock.h>

#include "engine/render/images/texture.h"
#include "engine/types/field_json.h"
#include "pipkin/core/bezier.h"
#include "pipkin/core/color_extensions.h"
#include "pipkin/core/duo.h"
#include "pipkin/core/io_utils.h"
#include "pipkin/core/name_hash.h"
#include "pipkin/core/random_extensions.h"
#include "pipkin/core/reflection_utils.h"
#include "pipkin/core/runtime_editor_utils.h"
#include "pipkin/core/scene_utils.h"
#include "pipkin/core/text_extensions.h"
#include "pipkin/core/texture_extensions.h"
#include "pipkin/core/time_utils.h"
#include "pipkin/core/toggle_type.h"
#include "pipkin/core/weighted_list.h"
#include "support/sandbox.h"

namespace Pipkin {
namespace {

using testing::ElementsAre;

struct Recipe {
  // The names given here are the ones that JSON reading and injection look up, and their order is
  // the order of the dump.
  static void Describe(engine::Type<Recipe>& type) {
    type.Field("servings", &Recipe::servings).Field("timer", &Recipe::timer).Field("cook", &Recipe::cook);
  }

  DuoInt servings;
  FloatToggle timer;
  engine::Ref<engine::SceneObject> cook;
};

// Gathers 300 draws into a set, so comparing it with a list fails both for a value that is not
// reached and for one outside the range. The fixed seed makes the result repeatable.
template <class Draw>
auto AllDraws(Draw draw) {
  engine::Random::Seed(1);
  std::set<decltype(draw())> seen;
  for (int count = 0; count < 300; ++count) seen.insert(draw());
  return seen;
}

TEST(PipkinCore, NameHashWorksOnUtf16Units) {
  EXPECT_EQ(NameHash("abc"), 1099313834);
  EXPECT_EQ(NameHash("level"), 1594891052);
  EXPECT_EQ(NameHash(""), 371857150);
  // Hashing stops at the NUL, so the d after it makes no difference.
  EXPECT_EQ(NameHash(std::string_view("abc\0d", 5)), NameHash("abc"));
  // This letter is two bytes in UTF-8 but the single unit 0xe9 in UTF-16. One step multiplies 5381
  // by 33, giving 177573, and xors the unit in. Subtracting the empty hash leaves just the change
  // made by that step.
  EXPECT_EQ(NameHash("\u00e9") - NameHash(""), ((5381 * 33) ^ 0xe9) - 5381);
}

TEST(PipkinCore, DrawsReachExactlyTheirRanges) {
  // Random includes both ends of an integer pair, while Range leaves out the upper one. The double
  // pair from 4 to 6 is cut to whole numbers, so 4 and 5 are what remains.
  EXPECT_THAT(AllDraws([] { return DuoInt(1, 3).Random(); }), ElementsAre(1, 2, 3));
  EXPECT_THAT(AllDraws([] { return DuoTypesExtensions::Range(DuoInt(1, 3)); }), ElementsAre(1, 2));
  EXPECT_THAT(AllDraws([] { return static_cast<int>(DuoDouble(4, 6).Random()); }), ElementsAre(4, 5));
  EXPECT_THAT(AllDraws([] { return SetRandomSign(2); }), ElementsAre(-2, 2));
  const auto shuffled = [] {
    std::string letters = "abc";
    Shuffle(letters);
    return letters;
  };
  // Three letters have 3 * 2 * 1 = 6 orders, and the shuffle must reach them all.
  EXPECT_EQ(AllDraws(shuffled).size(), 6U);
}

TEST(PipkinCore, PairsBlendRoundAndPrint) {
  // Halves round to the even number: 1.5 becomes 2, and 2.5 becomes 2 as well.
  EXPECT_EQ(DuoInt(0, 3).Lerp(0.5F), 2);
  EXPECT_EQ(DuoInt(0, 5).Lerp(0.5F), 2);
  // Values outside the source pair are not clamped: 3 lies two widths above 1, so the result is 10
  // + 2 * 10.
  EXPECT_EQ(DuoFloat::Remap(3, {1, 2}, {10, 20}), 30);
  EXPECT_EQ((DuoFloat(0.25F, 1) * 2.0F + DuoFloat::ZeroOne()).ToString(), "(0.5, 3.0)");
  // Channels are cut, not rounded: halfway to 255 is 127.5 and becomes 127.
  EXPECT_EQ(DuoColor({0, 10, 0, 0}, {255, 0, 0, 0}).Lerp(0.5F), (engine::Color32{127, 5, 0, 0}));
  // 3 lies halfway between the straight distance, 2, and the path through the control points, 1 +
  // 2 + 1 = 4.
  EXPECT_EQ(Bezier::AproximateLength({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}), 3);
}

TEST(PipkinCore, AWeightedListFollowsItsWeightsAndReportsHavingNone) {
  test::LogCapture log;
  WeightedList<int> list;
  EXPECT_EQ(list.GetRandomItem(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Weighted list can't be empty"));
  // The sole item has weight 0. It is still returned, with a warning in place of the error for an
  // empty list.
  list.Add({0, 7});
  EXPECT_EQ(list.GetRandomItem(), 7);
  EXPECT_EQ(log.TakeWarnings().size(), 1U);

  list = engine::FromJson<WeightedList<int>>(R"({"items": [{"item": 0}, {"weight": 3, "item": 1}]})");
  engine::Random::Seed(1);
  int ones = 0;
  // The items are 0 and 1, so the sum counts the ones. The first entry gives no weight and counts
  // as 1, so ones are expected in 3 of 4 draws, or 750.
  for (int draw = 0; draw < 1000; ++draw) ones += list.GetRandomItem();
  EXPECT_NEAR(ones, 750, 50);
}

TEST(PipkinCore, TextHelpers) {
  // A space goes in where a capital follows a small letter, so the run of capitals in UIPanel
  // stays whole and an existing space is not doubled.
  EXPECT_EQ(AddSpaces("extraSlot UIPanel a B"), "extra Slot UIPanel a B");
  EXPECT_EQ(FindStringInsideBrackets("[no) items[1][2] (x)]"), "1][2");
  EXPECT_EQ(FindStringInsideBrackets("plain"), "");
  // Channels are clamped first, 2 to FF and -1 to 00. Half of 255 is 127.5, cut to 7F.
  EXPECT_EQ(ToHex({2, 0.5F, -1}), "#FF7F00");
  // The input is in minutes. Doubled letters give totals, 90 minutes or 5430 seconds, and single
  // letters the parts of 1:30:30.
  EXPECT_EQ(TimeUtils::GetFormatedTime(90.5F, "{hh} {mm} {ss}, {h}:{m}:{s}"), "1 90 5430, 1:30:30");
}

TEST(PipkinCore, TimeStampsFollowTheLocalClock) {
  test::Sandbox sandbox({.localTime = {1970, 1, 3, 10, 0, 5}, .utcOffset = engine::TimeSpan::FromHours(2)});
  // Ten hours and five seconds are 36005 seconds. The two-hour offset is not taken off, so the
  // stamp counts local time.
  EXPECT_EQ(TimeUtils::GetCurrentUnixTimestamp(), 2 * 86400 + 36005);
  EXPECT_EQ(TimeUtils::GetCurrentDayUnixTimestamp(), 2 * 86400);
  // One of each unit moves the clock by a week and a day, plus an hour, a minute and a second:
  // from the 3rd at 10:00:05 to the 11th at 11:01:06.
  EXPECT_EQ(
      TimeUtils::GetDateTimeFromUnixTime(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, 1, 1, 1)),
      engine::DateTime(1970, 1, 11, 11, 1, 6));
  EXPECT_EQ(TimeUtils::GetCurrentDateString(TimeUtils::FORMAT_FULL), "3/1/1970 10:00:05");
}

TEST(PipkinCore, FieldsAreReadInjectedAndDumpedByName) {
  test::Sandbox sandbox;
  auto recipe = engine::FromJson<Recipe>(R"({"timer": {"value": 9}})");
  // The JSON sets a value but leaves the toggle off, so Handle returns the fallback it was given
  // instead of 9.
  EXPECT_EQ(recipe.timer.Handle(1), 1);
  EXPECT_THAT(ObjectToString(recipe), testing::EndsWith("<b>cook</b>: NULL"));
  ReflectionUtils::InjectInstanceComponent(recipe, "servings", DuoInt(2, 4));
  // A float doesn't fit this field and is ignored: the dump below still shows 2 and 4.
  ReflectionUtils::InjectInstanceComponent(recipe, "servings", 5.0F);
  ReflectionUtils::InjectInstanceComponent(recipe.timer, "enabled", true);
  recipe.cook = engine::SceneObject::Create("Ziri");
  EXPECT_EQ(ObjectToString(recipe),
            "Variables:\n<b>servings</b>:\n  <b>firstValue</b>: 2\n  <b>secondValue</b>: 4\n"
            "<b>timer</b>:\n  <b>enabled</b>: true\n  <b>value</b>: 9.0\n<b>cook</b>: Ziri");
}

TEST(PipkinCore, ScenesFoldersAndTextures) {
  test::Sandbox sandbox(
      {.files = {{"config/BuildScenes.json", R"({"$type": "SceneList", "scenes": ["Empty"]})"}}});
  EXPECT_TRUE(SceneUtils::DoesSceneExist("eMPTY"));
  EXPECT_FALSE(SceneUtils::DoesSceneExist(""));
  EXPECT_EQ(engine::ToJson(SceneObject{"", "old", "old"}), R"({"scene":"","path":"","name":""})");

  const test::TemporaryFolder folder;
  EXPECT_TRUE(IOUtils::CreatePath(folder.Path().string() + "|a|b", '|'));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a/b"));

  const auto texture = engine::Texture::Create(engine::Bitmap({4, 4}));
  // The line starts and ends outside the 4 by 4 texture, so drawing has to clip it to the four
  // pixels of its row.
  TextureExtensions::DrawLine(*texture, {-2, 3}, {9, 3}, engine::Color::White());
  TextureExtensions::DrawBigDot(*texture, 0, 0, 1, engine::Color::White());
  const engine::Bitmap pixels = texture->Pixels();
  std::string picture;
  for (int at = 0; at < 16; ++at) picture += pixels.Data()[at].a ? '#' : '.';
  // Pixel data begins with the top row while y counts from the bottom, so the line at y 3 comes
  // first. The dot at the corner keeps three pixels: two in the last row and one in the row above.
  EXPECT_EQ(picture, "####....#...##..");
}

}  // namespace
}  // namespace Pipkin
