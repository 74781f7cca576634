/*
 * Plays random bursts of input from several saved stages, and after each burst either finds the
 * way back to a level or restarts the game, sometimes after a kill. One seed drives the game, the
 * monkey and the choices between bursts.
 */
#include <iostream>

#include <fmt/ranges.h>

#include "support/journey.h"
#include "support/monkey.h"
#include "support/regular.h"

namespace {

constexpr int kInputs = 300;

// The changes go in last, so they override both the regular values and the stars.
test::BootOptions AtLevel(int index, const std::map<std::string, std::string>& changes = {}) {
  test::BootOptions options = test::Regular(index);
  options.saved["Currencies/Stars"] = std::to_string(index);
  for (const auto& [variable, text] : changes) options.saved[variable] = text;
  return options;
}

/// Bursts of random input. After each the player finds a level again, or the game is closed or killed.
void PlayAtRandom(const test::BootOptions& stage) {
  // Differs by stage as well as by soak seed: with soak seed 2 and nothing saved it is 2000. A
  // stage that saves anything must include the level index, or at() throws.
  const int seed =
      test::SoakSeed() * 1000 + int(stage.saved.size()) * 100 +
      (stage.saved.empty() ? 0 : engine::ParseNumber<int>(stage.saved.at("Chapters/CurrentLevelIndex")));
  engine::RandomGenerator random(seed);
  test::Journey game({.arguments = {"--seed", std::to_string(seed)}});
  test::Boot(game, stage);
  test::Monkey monkey(game, game.log, seed);
  // Checked only between bursts, so the last one may overshoot the total.
  while (monkey.Inputs() < kInputs * test::SoakFactor()) {
    monkey.Play(random.Range(10, 120));
    if (random.Range(0, 4) > 0) {
      monkey.ReturnToLevel();
      continue;
    }
    if (random.Range(0, 2) == 0) game.Kill();
    game.Restart();
    // No stage is passed here, so the starting values are not given a second time.
    test::Boot(game);
  }
  monkey.ReturnToLevel();
  std::cout << fmt::format("{} inputs, seen: {}\n", monkey.Inputs(), monkey.Visits());
}

TEST(RandomInput, FromTheFirstLaunch) { PlayAtRandom({}); }
TEST(RandomInput, FromTheFurnitureTutorial) {
  PlayAtRandom(AtLevel(3, {{"Tutorial/hasFinishedFurniTutorial", "False"}}));
}
TEST(RandomInput, FromBeforeThePiggyBank) { PlayAtRandom(AtLevel(9)); }
TEST(RandomInput, FromTheMiddleWithCoinsToSpend) {
  PlayAtRandom(AtLevel(11, {{"Currencies/Coins", "5000"}}));
}
TEST(RandomInput, FromPastTheLastLevel) { PlayAtRandom(AtLevel(60, {{"User/GameFinished", "True"}})); }

}  // namespace
