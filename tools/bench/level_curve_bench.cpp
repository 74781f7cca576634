#include "levels/hurried.h"
#include "levels/playtest.h"
#include "levels/strategy.h"
#include "own_process.h"
#include "rig.h"

namespace bench {
namespace {

/// As many as the level tool plays, so that its table and this agree.
constexpr int kDeals = 200;

/// How the deals of one level ended for each player.
struct Tallies {
  levels::Tally careful;
  levels::Tally hurried;
};

/// In per cent. From level 20 on every fifth is hard.
struct Floor {
  double careful;
  double hurried;
};

Floor FloorOf(int number) {
  const bool isHard = number >= 20 && number % 5 == 0;
  return {isHard ? 75.0 : 95.0, number <= 15 ? 80.0 : 40.0};
}

Tallies PlayBoth(int number) {
  Rig rig(Rig::Output::None, {});
  rig.Start("MainGame");
  levels::Playtest playtest(rig.Game());
  return {playtest.Play(number - 1, kDeals, levels::ChooseTile),
          playtest.Play(number - 1, kDeals, levels::ChooseHurriedly)};
}

/// None when the level is on the curve.
std::optional<std::string> BelowFloor(int number, const Tallies& tallies) {
  const Floor floor = FloorOf(number);
  const double careful = tallies.careful.WonPercent();
  const double hurried = tallies.hurried.WonPercent();
  const int stuck = tallies.careful.stuck + tallies.hurried.stuck;
  if (careful >= floor.careful && hurried >= floor.hurried && stuck == 0) return std::nullopt;
  return fmt::format(
      "the careful player won {:.1f}% (at least {:.0f}), the hurried {:.1f}% (at least {:.0f}); {} stuck",
      careful, floor.careful, hurried, floor.hurried, stuck);
}

/// Holds the floor of the first hour's curve: how often both players win the level with that number, with the
/// same seeded deals as the level tool.
void FirstHour(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto tallies = InOwnProcess<Tallies>([&] { return PlayBoth(number); });
    if (!tallies) return state.SkipWithError("the game failed");
    state.counters = {{"careful", tallies->careful.WonPercent()},
                      {"hurried", tallies->hurried.WonPercent()},
                      {"stuck", tallies->careful.stuck + tallies->hurried.stuck}};
    if (const auto fault = BelowFloor(number, *tallies)) state.SkipWithError(fault->c_str());
  }
}

BENCHMARK(FirstHour)->DenseRange(1, 30)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
