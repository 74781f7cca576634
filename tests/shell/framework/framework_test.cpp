/*
 * Covers three small helpers: text formatting, a dictionary that is serialized as two parallel
 * lists, and a controller that turns height into depth for sprites. The first two are checked by
 * comparing their output with exact texts. The controller is run on a small spawned tree, then
 * reconfigured twice and updated by hand, so each later block builds on the state left by the one
 * before.
 */
#include <gmock/gmock.h>

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/types/field_json.h"
#include "engine/ui/events/pointer_event.h"
#include "shell/framework/serializable_dictionary.h"
#include "shell/framework/sorting_controller.h"
#include "shell/framework/string_extentions.h"
#include "support/sandbox.h"

namespace VantorFramework {
namespace {

using namespace StringExtentions;

TEST(StringExtentions, WriteTheirTexts) {
  test::Sandbox game;
  const std::vector<engine::RaycastResult> hits{{engine::SceneObject::Create("A")},
                                                {engine::SceneObject::Create("B")}};
  // Colour channels are clamped and rounded: 2 becomes FF and 0.5 becomes 80. Mask 5 is binary
  // 101, which picks the first and third names, while 0 and -1 have words of their own. The names
  // of 15 and 14 letters would make 31 characters with their separator, and are replaced by a
  // short word. SumValues adds powers of two: 1 + 2^64 + 2^64 needs more than 64 bits, hence the
  // text result.
  const std::pair<std::string, std::string> cases[] = {
      {SetColor("Hello", engine::Color{2, 0, 0.5F}), "<color=#FF0080FF>Hello</color>"},
      {ExtededToString({1, 2, 3}), "List: { 1 , 2 , 3 }"},
      {ExtededToString({}), "List: { }"},
      {ExtendedToString(hits), "List: { gameobject: A , gameobject: B }"},
      {ExtendedToString(std::vector<engine::Vec2Int>{{1, 2}, {3, -4}}), "ArrayVector2: {(1,2)(3,-4)}"},
      {MaskToString(5, {"A", "B", "C"}), "A, C"},
      {MaskToString(0, {"A"}) + MaskToString(-1, {"A"}), "NothingEverything"},
      {MaskToString(3, {std::string(15, 'a'), std::string(14, 'b')}), "Mixed..."},
      {SumValues({}), "0"},
      {SumValues({0, 64, 64}), "36893488147419103233"}};
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
  EXPECT_THROW(SumValues({-1}), std::out_of_range);
}

TEST(SerializableDictionary, IsStoredAsTwoListsThatMustMatch) {
  using Dictionary = SerializableDictionary<std::string, int>;
  auto dictionary = engine::FromJson<Dictionary>(R"({"keys": ["b", "a"], "values": [1, 2]})");
  dictionary.erase("a");
  dictionary["c"] = 3;
  // Insertion order is kept rather than sorted: b stays first, and c is appended after a is
  // erased.
  EXPECT_EQ(engine::ToJson(dictionary), R"({"keys":["b","c"],"values":[1,3]})");
  EXPECT_THROW(engine::FromJsonOverwrite(R"({"keys": ["a"], "values": []})", dictionary), engine::JsonError);
  // A failed overwrite does not restore the old content; the dictionary is left empty.
  EXPECT_TRUE(dictionary.empty());
  // Duplicate keys are refused, not merged.
  EXPECT_THROW(engine::FromJson<Dictionary>(R"({"keys": ["a", "a"], "values": [1, 2]})"), engine::JsonError);
}

TEST(SortingController, StacksChildrenInFrontOfADepthTakenFromTheHeight) {
  test::Sandbox game;
  const auto sorter = game.Spawn<SortingController>(R"({"position": [3, 2],
    "SortingController": {"rootTransform": "#", "pivotOffset": [0, 0.5], "initializeOnStart": true, "sortingOrder": 4},
    "children": [{"name": "A", "children": [{"name": "A1", "SpriteRenderer": {}}]}, {"name": "B"}]})");
  engine::Transform& root = sorter->GetTransform();
  const auto renderer = sorter->GetComponentInChildren<engine::SpriteRenderer>();
  game.RunFrames();
  // The base depth is height 2 plus pivot offset 0.5. Each descendant, visited depth first, comes
  // 0.0001 nearer than the one before, so A1 lies between A and B.
  for (const auto& [path, z] : {std::pair{"A", 2.4999}, {"A/A1", 2.4998}, {"B", 2.4997}}) {
    EXPECT_NEAR(root.Find(path)->Position().z, z, 1e-5);
  }
  EXPECT_EQ(renderer->sortingOrder, 4);

  sorter->overlappingPositions = {root.Find("B")};
  sorter->sortingOrder = 9;
  sorter->sortingType = SortingType::ConvertYtoZusingXoffset;
  sorter->UpdateSorting();
  // As an overlapping position, B now lies 0.0002 behind the base of 2.5 instead of 0.0003 in
  // front of it.
  EXPECT_NEAR(root.Find("B")->Position().z, 2.5002, 1e-5);
  // The renderer keeps 4 although the sorter already says 9. The new order arrives with the next
  // update, which has the renderer in its list.
  EXPECT_EQ(renderer->sortingOrder, 4);

  sorter->renderers = {renderer};
  sorter->sortingType = SortingType::ConvertAddingRotation;
  sorter->UpdateSorting();
  // In this mode it is the root itself that moves, to a depth of about 4.243.
  EXPECT_NEAR(root.Position().z, 3 * std::sqrt(2.0), 1e-5);
  EXPECT_EQ(renderer->sortingOrder, 9);
}

}  // namespace
}  // namespace VantorFramework
