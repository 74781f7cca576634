/*
 * Checks the engine's core values and functions: an insertion-ordered map, GUIDs, random draws,
 * rounding and motion. The tests call the library directly and set up no host. Random numbers and
 * new GUIDs both follow global state set by Random::Seed, so the tests that draw them seed first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/guid.h"
#include "engine/core/motion.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/rounding.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndCopiesStandAlone) {
  auto map = std::make_unique<OrderedMap<std::string, int>>();
  *map = {{"c", 1}, {"a", 2}, {"b", 3}};
  // Erasing "c" and adding it again moves it to the end, while assigning to the existing "a" keeps
  // its place.
  map->erase("c");
  (*map)["c"] = 4;
  (*map)["a"] = 5;
  const auto copy = *map;
  // Destroying the source first shows that the copy holds no pointers or iterators into it.
  map.reset();
  EXPECT_THAT(copy, ElementsAre(Pair("a", 5), Pair("b", 3), Pair("c", 4)));
  EXPECT_EQ(copy.at("b"), 3);
  EXPECT_THROW(copy.at("z"), std::out_of_range);
}

TEST(OrderedMap, TakesKeysWithoutAHashAndValuesThatOnlyMove) {
  OrderedMap<Vec2Int, std::unique_ptr<int>> map;
  EXPECT_TRUE(map.try_emplace({1, 2}, std::make_unique<int>(7)).second);
  EXPECT_FALSE(map.try_emplace({1, 2}).second);
  EXPECT_EQ(*map.at({1, 2}), 7);
}

TEST(Guid, ReadsEveryFormAndWritesOne) {
  for (const char* text : {"91E28A3B-9a88-47c6-8d8c-975327751534", "{91e28a3b-9a88-47c6-8d8c-975327751534}",
                           "91e28a3b9a8847c68d8c975327751534"}) {
    EXPECT_EQ(Guid::Parse(text).ToString(), "91e28a3b-9a88-47c6-8d8c-975327751534");
  }
  for (const char* text :
       {"", "91e28a3b9-a88-47c6-8d8c-975327751534", "91e28a3b-9a88-47c6-8d8c-97532775153g"}) {
    EXPECT_FALSE(Guid::TryParse(text)) << text;
  }
}

TEST(Random, RepeatsFromASeedWhateverGuidsAreMade) {
  Random::Seed(5);
  const float draw = Random::Value();
  const Guid guid = Guid::NewGuid();
  Random::Seed(5);
  // The first GUID was made after a draw and this one before any, so equality means that the two
  // use separate streams.
  EXPECT_EQ(Guid::NewGuid(), guid);
  EXPECT_NE(Guid::NewGuid(), guid);
  EXPECT_EQ(Random::Value(), draw);
}

TEST(Random, NeverDrawsTheEndOfAWholeRange) {
  Random::Seed(1);
  std::set<int> up, down;
  for (int i = 0; i < 100; ++i) {
    up.insert(Random::Range(-1, 2));
    down.insert(Random::Range(2, -1));
  }
  // The second bound is excluded in either direction: Range(2, -1) yields 2, 1 and 0 but not -1.
  EXPECT_THAT(up, ElementsAre(-1, 0, 1));
  EXPECT_THAT(down, ElementsAre(0, 1, 2));
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Rounding, TakesHalvesToEvenAndSaturates) {
  EXPECT_THAT(
      (std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30), FloorToInt(NAN)}),
      ElementsAre(0, 2, -2, INT32_MAX, 0));
  // 59.25 is exact in binary, so this is a true half and goes to the even digit 2.
  EXPECT_EQ(Round(59.25, 1), 59.2);
}

TEST(Motion, ArrivesWithoutPassingTheTarget) {
  EXPECT_EQ(MoveTowards(Vec2(0, 0), Vec2(6, 8), 5), Vec2(3, 4));
  EXPECT_EQ(MoveTowards(1.0F, 0.3F, 5), 0.3F);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  // At 500 units a second one frame covers about 8.3, so the second frame would overshoot 10 if
  // nothing held it back.
  for (float velocity : {0.0F, 500.0F}) {
    float position = 0;
    for (int frame = 0; frame < 60; ++frame) {
      position = SmoothDamp(position, 10.0F, velocity, 0.2F, 1 / 60.0F);
      ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 0.01);
  }
}

}  // namespace
}  // namespace engine
