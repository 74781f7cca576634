/*
 * Benchmarks the real game by script: playing a level, starting up, loading, opening windows,
 * winning, and running through many levels. A script gets a `TimedGame`, brings the game to the
 * wanted state with `Wait`, and passes the action of interest to `Time` or `TimeTap`. Choices on
 * the board and taps on buttons rest on a fresh view from `drive::LookAtGame`, so they follow what
 * the game shows at that moment.
 */
#include <fstream>

#include <unistd.h>

#include "drive/inspection.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "shell/windows/menu_controller.h"
#include "shell/windows/menu_system_controller.h"
#include "timed_game.h"

namespace bench {
namespace {

using Output = Rig::Output;

constexpr double kSecondsToDeal = 4;

void LoadLargestLevel() {
  VantorFramework::MenuController::Instance()->MenuSystem()->CloseAll();
  CustomManagers::VantorCustom_GameController::Instance()->PlayCurrentLevel();
}

// After the fixed wait, it goes on in steps of a second until the level is no longer busy, so taps
// do not begin during the deal.
void Deal(TimedGame& game) {
  LoadLargestLevel();
  game.Wait(kSecondsToDeal);
  while (ILevelController::Current()->IsBusy()) game.Wait(1);
}

/// A free tile of the kind that is nearest to a triple.
const drive::TileView& ChooseTile(const drive::View& view) {
  const auto isPlain = [](const drive::TileView& tile) { return tile.free && tile.effect == "None"; };
  // A docked tile counts 3 and a free plain one 2. Two docked and one free make 8, one docked and
  // two free make 7, three free make 6, so kinds already in the dock are finished first.
  std::map<std::string, int> inReach;
  for (const std::string& kind : view.dock) inReach[kind] += 3;
  for (const drive::TileView& tile : view.tiles) inReach[tile.kind] += 2 * isPlain(tile);
  // The tuple compares from left to right: a plain free tile beats any other, then a free one with
  // an effect, and the score decides among equals. `view.tiles` must not be empty, which `Play`
  // checks before. The result refers into `view`.
  return *std::ranges::max_element(view.tiles, {}, [&](const auto& tile) {
    return std::tuple(isPlain(tile), tile.free, inReach[tile.kind]);
  });
}

/// Three taps a second, so that tiles are always flying or matching. A deal that goes badly is dealt again.
void Play(TimedGame& game) {
  // Taps are counted across deals, so the total is 60 however many boards it takes. The inner loop
  // gives up a deal once six tiles are in the dock, or when the taps are used up.
  for (int taps = 0; taps < 60;) {
    Deal(game);
    for (auto view = drive::LookAtGame(); view.dock.size() < 6 && taps < 60;
         view = drive::LookAtGame(), ++taps) {
      if (view.tiles.empty()) throw std::runtime_error("there is no board to play");
      const drive::TileView& tile = ChooseTile(view);
      game.TimeTap({tile.x, tile.y}, 0.33);
    }
  }
}

/// Five full layers, 1731 tiles.
std::string TenfoldLevel() {
  std::vector<std::string> layers;
  for (const int side : {19, 18, 19, 18, 19}) {
    // Parentheses make this `side` copies of one row. The three layers of 19 by 19 have 361 tiles
    // each and the two of 18 by 18 have 324, so 1083 + 648 = 1731.
    const std::vector rows(side, '"' + std::string(side, '#') + '"');
    layers.push_back(fmt::format("[{}]", fmt::join(rows, ",")));
  }
  // Doubled braces are fmt's way of writing a single one.
  return fmt::format(R"({{"$type": "LevelData", "elementsPerLevel": 14, "layers": [{}]}})",
                     fmt::join(layers, ","));
}

void LargestLevel(benchmark::State& state, Output output) { TimedGame::Measure(state, output, &Play); }

void TenTimesTheTiles(benchmark::State& state) {
  // The process id keeps the folders of simultaneous runs apart.
  const auto content = std::filesystem::temp_directory_path() / fmt::format("puddlewhisk-level-{}", getpid());
  std::filesystem::create_directories(content / "levels");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the game starts.
  std::ofstream(content / "levels/level_100.json") << TenfoldLevel();
  TimedGame::Measure(state, Output::Listed, &Play, {content});
  std::filesystem::remove_all(content);
}

void LevelLoad(benchmark::State& state) {
  TimedGame::Measure(state, Output::Painted,
                     [](TimedGame& game) { game.Time(kSecondsToDeal, &LoadLargestLevel); });
}

/// Through the title's loading of the game to the main menu. The first frame is the first picture's, which is
/// measured apart.
void StartUp(benchmark::State& state) {
  const auto script = [](TimedGame& game) {
    game.Wait(1.0 / 60);
    game.Time(8);
  };
  TimedGame::Measure(state, Output::Painted, script, {}, TimedGame::Start::FromBoot);
}

void OpenWindow(benchmark::State& state, const char* id, bool overLevel) {
  TimedGame::Measure(state, Output::Painted, [&](TimedGame& game) {
    // The deal happens before the timing, which covers just the window's opening and the 1.5
    // seconds given to it.
    if (overLevel) Deal(game);
    game.Time(1.5, [&] { VantorFramework::MenuController::Instance()->ShowWindow(id, false); });
  });
}

// The error lists the open windows, which shows where the script had got to when the button was
// missing.
void TapButton(TimedGame& game, const std::string& name, double seconds) {
  const drive::View view = drive::LookAtGame();
  const auto button = std::ranges::find(view.buttons, name, &drive::ButtonView::name);
  if (button == view.buttons.end())
    throw std::runtime_error(fmt::format("there is no {} in {}", name, fmt::join(view.windows, ", ")));
  game.TimeTap({button->x, button->y}, seconds);
}

void OpenObjectStore(benchmark::State& state) {
  TimedGame::Measure(state, Output::Painted, [](TimedGame& game) { TapButton(game, "MissionButton", 1.5); });
}

void WinThenAd(benchmark::State& state) {
  TimedGame::Measure(state, Output::Painted, [](TimedGame& game) {
    Deal(game);
    // The win is timed for 12 seconds, by the end of which "NextButton" must be showing, or
    // `TapButton` throws.
    game.Time(12, &CustomManagers::VantorCustom_GameController::OnLevelCompleted);
    TapButton(game, "NextButton", kSecondsToDeal);
  });
}

/// Loads and wins two hundred levels in a row, past the last one. The memory is noted after the twentieth,
/// once the caches have filled, and after the last; it must not grow. Mesa's noop driver never frees buffers,
/// so this case runs with the software one.
void TwoHundredLevels(benchmark::State& state) {
  TimedGame::Measure(state, Output::Painted, [](TimedGame& game) {
    for (int level = 1; level <= 200; ++level) {
      // The level is loaded without `Deal`, so this loop does not wait for it to stop being busy.
      LoadLargestLevel();
      game.Hurry(2);
      CustomManagers::VantorCustom_GameController::OnLevelCompleted();
      game.Hurry(1);
      if (level == 20 || level == 200) game.NoteMemory();
    }
    game.Time(0.1);
  });
}

void Once(benchmark::internal::Benchmark* run) {
  // One iteration is enough because a script already spans many frames; otherwise the library
  // would repeat it to fill its minimum time.
  run->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// These three play the same script and differ just in the output, so comparing them shows what
// listing and painting add.
BENCHMARK_CAPTURE(LargestLevel, Headless, Output::None)->Apply(Once);
BENCHMARK_CAPTURE(LargestLevel, Listed, Output::Listed)->Apply(Once);
BENCHMARK_CAPTURE(LargestLevel, Painted, Output::Painted)->Apply(Once);
BENCHMARK(TenTimesTheTiles)->Apply(Once);
BENCHMARK(StartUp)->Apply(Once);
BENCHMARK(LevelLoad)->Apply(Once);
BENCHMARK(WinThenAd)->Apply(Once);
BENCHMARK(TwoHundredLevels)->Apply(Once);
BENCHMARK(OpenObjectStore)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, PowerUpStore, "PowerUpStore", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Settings, "Settings", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Language, "Language", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Credits, "Credits", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, DailyReward, "DailyReward", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, NotEnoughGems, "NotEnoughGems", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, NoInternet, "NoInternet", false)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, QuitGame, "QuitGame", false)->Apply(Once);
// The windows from here on open over a dealt level, the ones above without one.
BENCHMARK_CAPTURE(OpenWindow, Pause, "Pause", true)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Win, "Win", true)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, Lose, "Lose", true)->Apply(Once);
BENCHMARK_CAPTURE(OpenWindow, PiggyBank, "PiggyBank", true)->Apply(Once);

}  // namespace
}  // namespace bench
