/*
 * Plays the opening dialogue as a newcomer would, tapping through four speakers, then proves that
 * the first level reacts to a tap.
 */
#include <gmock/gmock.h>

#include "support/boot.h"
#include "support/journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Events() hands over what came since the last call: the second check finds the finish event
// alone, without the start event seen before.
std::vector<std::string> WelcomeEvents(test::Player& game) {
  std::vector<std::string> names;
  for (const auto& event : game.Events()) {
    if (event.name.ends_with("WelcomeDialogue")) names.push_back(event.name);
  }
  return names;
}

TEST(Welcome, TheCatsGreetANewPlayerAndHandOverToTheFirstLevel) {
  test::Journey game;
  test::Boot(game);
  game.WaitUntil([](const drive::View& view) { return view.dialogue; });
  game.Wait(10);
  EXPECT_THAT(game.Look().texts, Contains(StartsWith("There you are!")));
  EXPECT_THAT(WelcomeEvents(game), ElementsAre("StartWelcomeDialogue"));

  for (const char* speaker : {"Miso", "Nana Plum", "Biscuit", "Miso"}) {
    game.Wait(4);
    EXPECT_THAT(game.Look().texts, Contains(speaker));
    game.TapButton("Continue");
  }
  game.Wait(2);
  const drive::View level = game.Look();
  EXPECT_FALSE(level.dialogue);
  EXPECT_THAT(WelcomeEvents(game), ElementsAre("FinishWelcomeDialogue"));
  ASSERT_EQ(level.tiles.size(), 9U);
  EXPECT_TRUE(level.dock.empty());

  // Not every tile need be free, so one that lands in the dock is enough, and FAIL is reached only
  // when none does.
  for (const auto& tile : level.tiles) {
    game.Tap(engine::Vec2(tile.x, tile.y));
    if (!game.Look().dock.empty()) return;
  }
  FAIL() << "no tile can be taken after the welcome";
}

}  // namespace
