/*
 * Checks that saved values outlast both an orderly restart and a kill.
 */
#include <gmock/gmock.h>

#include "support/journey.h"

namespace {

TEST(SaveJourney, ProgressSurvivesAQuitAndAKillWhilePaused) {
  test::Journey game({.arguments = {"--scene", "MainGame"}});
  EXPECT_EQ(game.Saved("Currencies/Coins"), "100");
  EXPECT_EQ(game.Saved("Currencies/Fish"), std::nullopt);
  EXPECT_THROW(game.Set("Currencies/Coins", "lots"), std::exception);

  game.Set("Currencies/Coins", "1");
  game.Restart();
  EXPECT_EQ(game.Saved("Currencies/Coins"), "1");

  game.Set("Currencies/Coins", "2");
  // A kill leaves no chance to save, so the pause must already have done it.
  game.Do("pause");
  game.Kill();
  game.Restart();
  EXPECT_EQ(game.Saved("Currencies/Coins"), "2");
}

}  // namespace
