/*
 * Covers small value types, text and object helpers, editor naming and path lookup, and debug
 * drawing. The tests are independent of one another; those that need objects, folders or frames
 * build their own sandbox first. Random types are checked by repeated draws, and the drawing
 * helpers by counting the lines they leave behind.
 */
#include <gmock/gmock.h>

#include "engine/render/lines/debug_lines.h"
#include "engine/types/field_json.h"
#include "engine/ui/canvas/canvas_group.h"
#include "foundation/kvx/drawing/advanced_debug.h"
#include "foundation/kvx/drawing/advanced_gizmos.h"
#include "foundation/kvx/editor/asset_creation.h"
#include "foundation/kvx/editor/editor_paths.h"
#include "foundation/kvx/scene/object_utils.h"
#include "foundation/kvx/values/enumeration.h"
#include "foundation/kvx/values/ranges.h"
#include "foundation/kvx/values/shuffled_collection.h"
#include "foundation/kvx/values/text_cases.h"
#include "foundation/kvx/values/time_object.h"
#include "support/sandbox.h"

namespace KVX_Framework {
namespace {

using engine::Color;
using engine::DebugLines;
using engine::Vec3;
using testing::ElementsAre;

// The tag makes otherwise identical enumerations into distinct types, so a test can compare
// members that share a number but not a type.
template <int Tag>
class Season : public EnumerationOf<Season<Tag>> {
 public:
  using EnumerationOf<Season>::EnumerationOf;
  static const Season Spring;
  static const Season Winter;
  static std::vector<const Season*> Members() { return {&Spring, &Winter}; }
};
template <int Tag>
const Season<Tag> Season<Tag>::Spring{0, "Spring"};
template <int Tag>
const Season<Tag> Season<Tag>::Winter{3, "Winter"};

TEST(Enumeration, IsStoredByNumberAndEqualByTypeAndNumber) {
  using Own = Season<0>;
  EXPECT_EQ(engine::ToJson(Own::Winter), R"({"id":3})");
  // The JSON holds the number alone, so the name has to be found again from the member list when
  // it is read back.
  const auto read = engine::FromJson<Own>(R"({"id":3})");
  EXPECT_EQ(read, Own::Winter);
  EXPECT_EQ(read.GetHashCode(), Own::Winter.GetHashCode());
  EXPECT_EQ(read.ToString(), "KVX_Framework.Season<0>, ID: 3, Name: Winter");
  // Equality looks at the type as well as the number, while ordering looks at the number alone: 3
  // against 3 compares as 0 even across types.
  EXPECT_FALSE(read.Equals(Season<1>::Winter));
  EXPECT_EQ(read.CompareTo(Season<1>::Winter), 0);
  // A number without a member is allowed and has an empty name. Lookup by name is case-sensitive.
  EXPECT_EQ(Own(9).Name(), "");
  EXPECT_FALSE(Enumeration::GetMemberByName<Own>("winter"));
}

TEST(Ranges, IncludeTheirEndButNeverDrawAWholeOne) {
  const IntRange range{2, 5};
  std::set<int> drawn;
  // With three possible results, 200 draws make it practically certain that each turns up, so the
  // exact set can be expected. The end, 5, passes InRange yet must not be drawn.
  for (int i = 0; i < 200; ++i) drawn.insert(range.GetRandomValue());
  EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
  EXPECT_TRUE(range.InRange(5));
  EXPECT_EQ((FloatRange{1, 1}.GetRandomValue()), 1);
}

TEST(ShuffledCollection, DealsWholeDecksThatNeverRepeatAtTheSeam) {
  ShuffledCollection<int> cards(std::vector{0, 1, 2}, true);
  // Starting at 0 means that the first deck, too, is required not to open with 0.
  int last = 0;
  for (int deck = 0; deck < 50; ++deck) {
    // Braced initialisers are evaluated from left to right, so the vector keeps the order of the
    // draws. Front and back are therefore really the first and last card of the deck.
    const std::vector dealt{cards.GetNextElement(), cards.GetNextElement(), cards.GetNextElement()};
    EXPECT_THAT(dealt, testing::UnorderedElementsAre(0, 1, 2));
    // The exchange hands back the last card of the previous deck and stores this deck's for the
    // next round.
    EXPECT_NE(dealt.front(), std::exchange(last, dealt.back()));
  }
  // With one element a repeat cannot be avoided, so the rule about the seam must give way instead
  // of looping or failing: 7 + 7 is 14.
  ShuffledCollection<int> single(std::vector{7}, true);
  EXPECT_EQ(single.GetNextElement() + single.GetNextElement(), 14);
  EXPECT_THROW(ShuffledCollection<int>(std::vector<int>{}).GetNextElement(), std::out_of_range);
}

TEST(TimeObject, RoundsToMilliseconds) {
  const auto milliseconds = [](TimeObject time) { return time.GetTimeSpan().TotalMilliseconds(); };
  EXPECT_EQ(milliseconds({0.0004, TimeObjectType::Seconds}), 0);
  // Half a millisecond rounds up to 1, whereas 0.4 ms above goes down to 0.
  EXPECT_EQ(milliseconds({0.0005, TimeObjectType::Seconds}), 1);
  EXPECT_EQ(milliseconds({-1.5, TimeObjectType::Hours}), -5'400'000);
  EXPECT_THROW(milliseconds({1e30, TimeObjectType::Days}), std::overflow_error);
}

TEST(TextCases, Convert) {
  using namespace ExtensionMethods;
  EXPECT_EQ(SplitByCapital("HelloÑandúAgain"), "Hello Ñandú Again");
  // Empty text gives no value at all, which is different from an empty string.
  EXPECT_EQ(SplitByCapital(""), std::nullopt);
  EXPECT_EQ(ToTitleCase("helloWorld2Go"), "Hello World 2 Go");
  EXPECT_EQ(ToTitleCase("aB"), "AB");
  EXPECT_EQ(ToTitleLowerCase("go2"), "go  2");
  EXPECT_EQ(ToPascalCase("hello big world"), "HelloBigWorld");
  EXPECT_EQ(ToPascalCase("a  b"), "A B");
  EXPECT_EQ(ToCamelCase("HelloWorld"), "helloWorld");
}

TEST(AssetCreationArgs, MakesTheNameUnique) {
  // The new number is one above the highest found, whatever the order of the names: 3 gives 4, and
  // a bare "Foo" counts as 0 and gives 1. A numbered name counts even inside a longer one, but
  // "Food", "Foo ()" and "Foo (x)" do not count, so the name stays as it is.
  const std::pair<std::vector<std::string>, const char*> cases[] = {{{"Foo", "Foo (3)"}, "Foo (4)"},
                                                                    {{"Foo"}, "Foo (1)"},
                                                                    {{"My Foo (2) copy"}, "Foo (3)"},
                                                                    {{"Foo (1)", "Foo"}, "Foo (2)"},
                                                                    {{"Food", "Foo ()", "Foo (x)"}, "Foo"}};
  for (const auto& [existing, expected] : cases) {
    AssetCreationArgs args("Foo", 1);
    args.ValidateName(existing);
    EXPECT_EQ(args.Name(), expected);
  }
  // The number in brackets is larger than an int can hold, and that is reported rather than
  // wrapped.
  EXPECT_THROW(AssetCreationArgs("Foo", 1).ValidateName({"Foo (99999999999)"}), std::overflow_error);
}

TEST(EditorPaths, SkipFoldersWithAFullStop) {
  using namespace KVX_FrameworkEditorPaths;
  test::Sandbox game;
  const test::TemporaryFolder assets;
  // Both folders end in the wanted partial path; the full stop in "z.old" is what rules this one
  // out.
  assets.Write("z.old/KVX Framework/Scripts/file", "");
  assets.Write("plugins/KVX Framework/Scripts/file", "");
  EXPECT_EQ(GetDirectoryWithPartialPath("KVX Framework/Scripts", assets.Path()),
            assets.Path() / "plugins/KVX Framework/Scripts");
  EXPECT_EQ(ScriptsDirectoryPath(), "");
}

TEST(ButtonResizer, AddsALargerUnseenTarget) {
  test::Sandbox game;
  const auto button = game.Spawn(R"({"rect": {"size": [100, 40]}, "ButtonResizer": {"scaleMutiplier": 2}})");
  EXPECT_EQ(button->GetTransform().Find("ResizedButton")->AsRect()->Size(), engine::Vec2(200, 80));
}

TEST(ObjectUtilities, ResetPlacesCopyShallowlyAndAddAComponentOnce) {
  test::Sandbox game;
  const auto parent = game.Spawn("{}");
  // The parent is moved, turned and scaled so that world and local values differ. A reset that
  // mixed them up would pass with a parent at the origin.
  parent->GetTransform().SetLocalPosition({3, 1, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale(Vec3(2));
  const auto child = game.Spawn("{}");
  engine::Transform& place = child->GetTransform();
  place.SetParent(parent->GetTransform());
  place.SetLocalPosition({1, 2, 3});
  place.SetLocalEulerAngles({10, 20, 30});
  place.SetLocalScale(Vec3(3));
  ExtensionMethods::GlobalReset(place);
  EXPECT_LT(glm::length(place.Position()), 1e-4F);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1 rather than the components.
  EXPECT_NEAR(std::abs(glm::dot(place.Rotation(), engine::Quat(1, 0, 0, 0))), 1, 1e-5);
  // Scale is the exception in the global reset: the local scale becomes 1, and the parent's scale
  // of 2 still applies.
  EXPECT_EQ(place.LocalScale(), Vec3(1));
  place.SetLocalPosition({4, 5, 6});
  place.SetLocalEulerAngles({0, 0, 45});
  ExtensionMethods::LocalReset(place);
  EXPECT_EQ(place.LocalPosition(), Vec3(0));
  EXPECT_EQ(place.LocalRotation(), engine::Quat(1, 0, 0, 0));

  struct Holder {
    int count = 0;
    std::shared_ptr<int> shared;
  };
  const auto original = std::make_shared<Holder>(Holder{7, std::make_shared<int>(1)});
  const auto copy = ExtensionMethods::CloneObject(original);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->count, 7);
  // The copy is a new object, but its pointer members still lead to the same targets, so a change
  // through one is seen through the other.
  EXPECT_EQ(copy->shared, original->shared);
  EXPECT_EQ(ExtensionMethods::CloneObject(std::shared_ptr<Holder>()), nullptr);

  using VeziRivezurev::Utils::ObjectUtils::GetOrAddComponent;
  const auto group = GetOrAddComponent<engine::CanvasGroup>(*child);
  EXPECT_EQ(GetOrAddComponent<engine::CanvasGroup>(*child), group);
  EXPECT_EQ(child->GetComponents<engine::CanvasGroup>().size(), 1U);
}

TEST(DebugDrawing, MakesRealLines) {
  using namespace AdvancedDebug;
  test::Sandbox game;
  DebugLines::shown = true;
  // The lambdas capture nothing, so they convert to plain function pointers. The counts are left
  // as sums to show the parts, such as three rings of 36 lines for the sphere.
  const std::pair<void (*)(), std::size_t> cases[] = {
      {[] { Point({}); }, 3},
      {[] { AdvancedGizmos::Bounds({}, Vec3(0.5)); }, 12},
      {[] { WireSphere({}); }, 3 * 36},
      {[] { Cylinder({}, {}); }, 3 * 90 + 8},
      {[] {
         AdvancedGizmos::Arrow({}, {0, 0, 1});
       },
       5 + 2 * 90},
      {[] {
         Capsule({0, -1, 0}, {0, 1, 0}, kWhite, 0.5);
       },
       2 * 90 + 4 + 8 * 25},
      {[] {
         DebugCapsule2D({-1, 0, 0}, {1, 0, 0});
       },
       2 + 4 * 25},
  };
  for (const auto& [draw, count] : cases) {
    draw();
    EXPECT_EQ(DebugLines::Lines().size(), count);
    // All these shapes fit within a distance of 1 from the origin, with a little room for
    // rounding. A NaN coordinate fails the comparison too.
    for (const auto& line : DebugLines::Lines()) EXPECT_LE(glm::length(line.to), 1.001F) << count;
    // Lines without a duration have to be gone before the next shape is drawn, or its count would
    // include them.
    game.RunFrames(2);
  }
  // A duration of one second outlasts the two frames that clear the other lines. The clear colour
  // is drawn as white.
  Point({}, Color::Clear(), 1, {.duration = 1});
  game.RunFrames(2);
  EXPECT_EQ(DebugLines::Lines().front().color, Color::White());
}

}  // namespace
}  // namespace KVX_Framework
