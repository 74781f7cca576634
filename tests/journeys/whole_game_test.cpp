#include <cstdlib>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/number_parse.h"
#include "support/boot.h"
#include "support/level_player.h"
#include "support/welcome.h"

namespace {

namespace fs = std::filesystem;
using drive::View;
using testing::IsEmpty;

constexpr int kLevels = 100;
constexpr int kMissions = 12;
constexpr int kObjects = 44;
constexpr int kMostStepsBetweenLevels = 300;
constexpr int kMostTriesOfALevel = 20;

bool Shows(const View& view, std::string_view window) { return std::ranges::count(view.windows, window) > 0; }

const drive::ButtonView* Find(const View& view, std::string_view name) {
  const auto button = std::ranges::find(view.buttons, name, &drive::ButtonView::name);
  return button == view.buttons.end() ? nullptr : &*button;
}

bool ShowsBoard(const View& view) {
  return view.scene == "MainGame" && !view.tiles.empty() && !view.dialogue && view.popups.empty() &&
         view.windows == std::vector<std::string>{"InGame"};
}

/// The English lines of every story, as a player reads them.
std::set<std::string> StoryLines() {
  const auto texts =
      nlohmann::json::parse(std::ifstream(test::SourceFolder() / "content/text/Texts/stories.json"));
  std::set<std::string> lines;
  for (const auto& [key, languages] : texts["texts"].items())
    lines.insert(std::regex_replace(languages["en"].get<std::string>(), std::regex("<[^>]*>"), ""));
  return lines;
}

/// What the player has done and remembers, besides what the game keeps.
struct Memory {
  std::set<std::string> objectsBought;
  std::set<std::string> missionsDone;
  std::set<std::string> linesRead;
  /// An owned offer shows a tick, which `look` does not tell.
  std::set<std::string> owned;
  /// What the player had when they last left the store for want of Stars.
  int starsWhenLastInStore = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Memory, objectsBought, missionsDone, linesRead, owned, starsWhenLastInStore)
};

/// Plays every level in turn, spends the Stars as soon as they buy something, and reads every line of
/// dialogue, knowing only what a person sees.
class Person {
 public:
  Person(test::Sandbox& game, Memory memory) : memory(std::move(memory)), game_(game) {}

  /// Until the level with that number is reached.
  void PlayUntilLevel(int number) {
    for (int index = LevelIndex(), tries = 0; index + 1 < number; index = LevelIndex()) {
      ReachBoard();
      test::LevelPlayer player(game_);
      player.WaitForBoard();
      player.TryToWin();
      tries = LevelIndex() == index ? tries + 1 : 0;
      if (tries == kMostTriesOfALevel)
        throw std::runtime_error(fmt::format("level {} is never won", index + 1));
    }
    Record();
  }

  int LevelIndex() { return Number("Chapters/CurrentLevelIndex"); }
  int Stars() { return Number("Currencies/Stars"); }

  Memory memory;

 private:
  int Number(std::string_view variable) { return engine::ParseNumber<int>(game_.Saved(variable).value()); }

  /// Taps on until a board is there, and stays there.
  void ReachBoard() {
    for (int step = 0; !ShowsBoard(game_.Look()) || (Settle(), !ShowsBoard(game_.Look())); ++step) {
      if (step == kMostStepsBetweenLevels) throw std::runtime_error("stuck at " + game_.Do("look"));
      Step(game_.Look());
    }
  }

  /// One tap on the way to the next level, shopping on the way.
  void Step(const View& view) {
    Record();
    if (view.dialogue) {
      memory.linesRead.insert(view.texts.begin(), view.texts.end());
      return Tap({270, 300});
    }
    if (!view.popups.empty()) return TapFirstOf(view, {"RemindMeLater", "Stay", "StayButton", "CloseButton"});
    if (Shows(view, "MainMenu")) return Shop(view);
    if (Shows(view, "Lose")) return TapFirstOf(view, {"PlayAgainButton"});
    if (Shows(view, "NotEnoughGems")) return TapFirstOf(view, {"CloseButton"});
    if (Find(view, "WorldButton") && Stars() > 0) return TapFirstOf(view, {"WorldButton"});
    TapFirstOf(view, {"Collect", "NextButton", "LeaveAd", "CloseButton", "PlayButton"});
  }

  /// Buys the cheapest offer that the Stars pay for, or else goes to play.
  void Shop(const View& view) {
    const drive::ButtonView* cheapest = nullptr;
    int lowest = 0;
    for (const auto& button : view.buttons) {
      if (!button.name.starts_with("Offer") || memory.owned.contains(button.text)) continue;
      const int price = engine::ParseNumber<int>(button.text.substr(button.text.rfind(' ') + 1));
      if (!cheapest || price < lowest) std::tie(cheapest, lowest) = std::pair(&button, price);
    }
    if (cheapest && lowest <= Stars()) {
      memory.owned.insert(cheapest->text);
      return Tap({cheapest->x, cheapest->y});
    }
    if (Find(view, "ReturnButton") && !Find(view, "PlayButton")) {
      memory.starsWhenLastInStore = Stars();
      return TapFirstOf(view, {"ReturnButton"});
    }
    if (Find(view, "MissionButton") && Stars() > 0 && Stars() != memory.starsWhenLastInStore)
      return TapFirstOf(view, {"MissionButton"});
    TapFirstOf(view, {"PlayButton"});
  }

  void TapFirstOf(const View& view, std::initializer_list<std::string_view> ways) {
    for (const std::string_view way : ways) {
      if (const auto* button = Find(view, way)) return Tap({button->x, button->y});
    }
    Settle();
  }

  void Tap(engine::Vec2 pixel) { game_.Tap(pixel), Settle(); }
  void Settle() { game_.Wait(0.4); }

  void Record() {
    for (const test::AnalyticsEvent& event : game_.Events()) {
      if (event.name == "BuyWorldObject") memory.objectsBought.insert(event.params.at("worldobject_id"));
      if (event.name == "CompleteMission") memory.missionsDone.insert(event.params.at("mission_id"));
    }
  }

  test::Sandbox& game_;
};

// The journey is played in legs, in parallel. Each leg but the first starts where the one before it closed
// the game: from the files it left in the data folder, the player's memory and the clock, kept in a
// checkpoint below tests/journeys/whole_game/. A leg fails unless it closes the game with exactly the
// checkpoint that the next leg starts from, so together they are one journey from a fresh save past the last
// level, on which the player closes the game and comes back at each seam. After a change to the game that
// alters the journey, tools/scripts/checkpoints.sh plays the legs in order, each in a process of its own,
// with PUDDLEWHISK_WRITE_CHECKPOINTS=1: then each leg writes its checkpoint instead of comparing.

/// The levels that a leg begins on and stops before.
struct Leg {
  int from;
  int until;
};

constexpr Leg kLegs[] = {{1, 14},  {14, 27}, {27, 40}, {40, 53},
                         {53, 66}, {66, 79}, {79, 91}, {91, kLevels + 3}};

const char kMemoryFile[] = "memory.json";
const char kClockFile[] = "clock.txt";
const char kFilesFolder[] = "data";

fs::path CheckpointAt(int level) {
  return test::SourceFolder() / fmt::format("tests/journeys/whole_game/level-{:03}", level);
}

bool WritesCheckpoints() { return std::getenv("PUDDLEWHISK_WRITE_CHECKPOINTS") != nullptr; }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Every file below `folder`, by its path from there.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadAll(entry.path());
  }
  return files;
}

/// What a checkpoint holds.
struct Checkpoint {
  std::map<std::string, std::string> files;
  Memory memory;
  std::int64_t utcTicks = 0;

  static Checkpoint Read(const fs::path& folder) {
    if (!fs::exists(folder)) throw std::runtime_error("no checkpoint at " + folder.string());
    return {FilesBelow(folder / kFilesFolder), nlohmann::json::parse(ReadAll(folder / kMemoryFile)),
            engine::ParseNumber<std::int64_t>(ReadAll(folder / kClockFile))};
  }

  void Write(const fs::path& folder) const {
    fs::remove_all(folder);
    for (const auto& [name, bytes] : files) {
      fs::create_directories((folder / kFilesFolder / name).parent_path());
      std::ofstream(folder / kFilesFolder / name, std::ios::binary) << bytes;
    }
    std::ofstream(folder / kMemoryFile) << nlohmann::json(memory).dump(2) << '\n';
    std::ofstream(folder / kClockFile) << utcTicks << '\n';
  }
};

/// The names of the files that differ, or are in one only.
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
  std::set<std::string> names;
  for (const auto* files : {&a, &b}) {
    for (const auto& [name, bytes] : *files) {
      if (!a.contains(name) || !b.contains(name) || a.at(name) != b.at(name)) names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

class WholeGame : public testing::TestWithParam<Leg> {};

TEST_P(WholeGame, Leg) {
  const Leg leg = GetParam();
  const test::TemporaryFolder data;
  Checkpoint start;
  if (leg.from > 1) {
    start = Checkpoint::Read(CheckpointAt(leg.from));
    data.WriteAll(start.files);
  }
  test::Sandbox game(
      {.scene = "",
       .dataFolder = data.Path(),
       .localTime = leg.from > 1 ? engine::DateTime(start.utcTicks) : test::SandboxOptions().localTime});
  test::Boot(game);
  if (leg.from == 1) test::HearWelcome(game);
  Person player(game, start.memory);
  player.PlayUntilLevel(leg.until);
  EXPECT_THAT(game.log.TakeErrors(), IsEmpty());

  if (leg.until <= kLevels) {
    const std::int64_t ticks = game.GetHost().GetClock().UtcNow().Ticks();
    game.GetEngine().Close();
    const Checkpoint end{FilesBelow(data.Path()), player.memory, ticks};
    if (WritesCheckpoints()) return end.Write(CheckpointAt(leg.until));
    const Checkpoint next = Checkpoint::Read(CheckpointAt(leg.until));
    SCOPED_TRACE(
        "This leg no longer ends where the next begins. If the game was meant to change, run "
        "tools/scripts/checkpoints.sh.");
    EXPECT_THAT(Differences(end.files, next.files), IsEmpty());
    EXPECT_EQ(nlohmann::json(end.memory).dump(1), nlohmann::json(next.memory).dump(1));
    EXPECT_EQ(end.utcTicks, next.utcTicks);
    return;
  }
  EXPECT_EQ(player.memory.objectsBought.size(), kObjects);
  EXPECT_EQ(player.memory.missionsDone.size(), kMissions);
  for (const std::string& line : StoryLines()) EXPECT_TRUE(player.memory.linesRead.contains(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(AFreshSavePlaysPastTheLastLevelBuysEverythingAndReadsEveryStory, WholeGame,
                         testing::ValuesIn(kLegs), [](const auto& info) {
                           return fmt::format("FromLevel{}ToLevel{}", info.param.from, info.param.until);
                         });

}  // namespace
