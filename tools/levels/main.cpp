/*
 * Measures how hard levels are by playing them in a headless game, and prints one table row for
 * each. The command line becomes Options, Run starts the game on a scratch save, and PlayLevels
 * lets a single Playtest play each chosen level twice, first with ChooseTile and then with
 * ChooseHurriedly. The Playtest needs a game already started in "MainGame", so the order of the
 * steps in Run matters.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/game.h"
#include "app/program.h"
#include "engine/host/headless/headless_host.h"
#include "engine/prelude.h"
#include "levels/hurried.h"
#include "levels/playtest.h"
#include "levels/strategy.h"
#include "puzzle/data/level_database.h"

namespace {

struct Options {
  /// As the player counts them.
  std::vector<int> levels;
  int deals = 200;
  std::optional<int> kinds;
};

/// None after printing the help.
std::optional<Options> ReadOptions(int count, char** words) {
  Options options;
  CLI::App line("Plays levels as a careful and a hurried person would, and prints how often each wins them.",
                "puddlewhisk-levels");
  line.add_option("levels", options.levels, "Their numbers, from 1; all by default")
      ->check(CLI::PositiveNumber);
  line.add_option("--deals", options.deals, "How often to play each")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  line.add_option("--kinds", options.kinds, "Try this many tile kinds instead")->check(CLI::PositiveNumber);
  // Only a request such as --help is caught here. A real mistake, such as a level number of 0,
  // leaves this function as an exception.
  try {
    line.parse(count, words);
  } catch (const CLI::Success& request) {
    line.exit(request);
    return std::nullopt;
  }
  return options;
}

/// Holds the playtest's save, and goes with it.
struct ScratchFolder {
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  // The process number in the name keeps runs that go on at the same time out of each other's
  // saves.
  engine::Path path = std::filesystem::temp_directory_path() / fmt::format("puddlewhisk-levels-{}", getpid());
};

/// The stuck deals are those of both players.
void PrintRow(int number, const Pipkin::LevelData& level, const levels::Tally& careful,
              const levels::Tally& hurried) {
  // The widths follow the words of the heading that PlayLevels prints: "careful" has seven
  // letters, hence six places and the per cent sign.
  fmt::print("{:5} {:5} {:6} {:5} {:6.0f}% {:6.0f}% {:5}  {}\n", number, level.GetAmountOfFilledCells(),
             level.AmountOfLayers(), level.elementsPerLevel, careful.WonPercent(), hurried.WonPercent(),
             careful.stuck + hurried.stuck, level.editorNote);
  // A level can take long, so its row is pushed out at once even when the output goes to a file or
  // a pipe.
  std::fflush(stdout);
}

// Takes its own copy of the options, since an empty list of levels is filled in here with every
// number from 1 to the database's count.
void PlayLevels(engine::Engine& game, Options options) {
  levels::Playtest playtest(game);
  const auto database =
      engine::Assets::Load<CustomManagers::VantorCustom_LevelDataBase>("Puzzle/LevelDatabase");
  if (options.levels.empty()) {
    for (int number = 1; number <= database->AmountOfLevels(); ++number) options.levels.push_back(number);
  }
  fmt::print("level tiles layers kinds careful hurried stuck\n");
  for (const int number : options.levels) {
    // Numbers count from 1 and indices from 0, so level 1 is index 0. This is a reference: the
    // kinds set below change the loaded level itself, before either player is dealt it.
    Pipkin::LevelData& level = *database->GetEndlessLevel(number - 1);
    level.elementsPerLevel = options.kinds.value_or(level.elementsPerLevel);
    const levels::Tally careful = playtest.Play(number - 1, options.deals, levels::ChooseTile);
    PrintRow(number, level, careful, playtest.Play(number - 1, options.deals, levels::ChooseHurriedly));
  }
}

void Run(const Options& options) {
  // Lets only errors through, so that other log lines do not break up the table.
  engine::SetLogSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) engine::WriteToTerminal(level, text);
  });
  // Declared before the host and the game, and therefore destroyed after them: the folder is
  // removed only once nothing here uses it.
  const ScratchFolder folder;
  engine::HeadlessOptions hostOptions;
  hostOptions.dataFolder = folder.path;
  engine::HeadlessHost host(hostOptions);
  const auto game = app::MakeGame(host);
  game->Start("MainGame");
  PlayLevels(*game, options);
  game->Close();
}

}  // namespace

int main(int count, char** words) {
  return app::RunProgram([&] {
    if (const auto options = ReadOptions(count, words)) Run(*options);
  });
}
