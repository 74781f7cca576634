#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "engine/host/posix/posix_file_system.h"
#include "pipkin/core/name_hash.h"
#include "pipkin/save/global_save.h"
#include "puzzle/level/level_save.h"
#include "support/journey.h"
#include "support/monkey.h"
#include "support/regular.h"

namespace {

constexpr int kKills = 3;
constexpr auto kKillLands = std::chrono::seconds(30);

/// Sends SIGKILL to the game from another thread, so that it falls anywhere in a frame or a write.
void PlayUntilKilled(test::Journey& game, test::Monkey& monkey, int milliseconds) {
  std::atomic<bool> killed = false;
  const std::jthread killer([&, id = game.ProcessId()] {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    killed = true;
    kill(id, SIGKILL);
  });
  // A killed game answers no more within moments; one that still does after this was never killed.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds) + kKillLands;
  try {
    while (std::chrono::steady_clock::now() < end) monkey.Play(1);
  } catch (const std::runtime_error& error) {
    if (!killed || !std::string_view(error.what()).starts_with("The game ended")) throw;
    return;
  }
  throw std::runtime_error("The game still answered after it was sent SIGKILL");
}

int LevelOf(test::Player& game) {
  return engine::ParseNumber<int>(game.Saved("Chapters/CurrentLevelIndex").value());
}

constexpr int kLevel = 4;

/// The level record of the file "save", which must read whole.
int RecordInSaveFile(const test::Journey& game) {
  const auto file = engine::PosixFileSystem().Read(game.DataFolder() / "save");
  if (!file) throw std::runtime_error("The file \"save\" cannot be read: " + file.Message());
  const Pipkin::GlobalSave save = Pipkin::GlobalSave::Decode(file.value);
  const auto level =
      std::ranges::find(save.saveObjects, Pipkin::NameHash("level"), &Pipkin::SavedDataContainer::hash);
  if (level == save.saveObjects.end())
    throw std::runtime_error("The file \"save\" has lost its level record");
  LevelSave record;
  engine::FromJsonOverwrite(level->json, record);
  return record.MaxReachedLevelIndex;
}

/// The game writes "save" only once something in it changes, so the player starts with one.
void GiveSaveFile(test::Journey& game) {
  game.Quit();
  LevelSave record;
  record.MaxReachedLevelIndex = kLevel;
  Pipkin::GlobalSave save;
  save.saveObjects.push_back({.hash = Pipkin::NameHash("level"), .json = engine::ToJson(record)});
  ASSERT_TRUE(engine::PosixFileSystem().Write(game.DataFolder() / "save", save.Encode()));
  game.Restart();
  test::Boot(game);
}

/// The writer runs in real time, which the game's seconds outrun.
bool ReachesTheDisk(const test::Journey& game, const std::string& text) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (engine::PosixFileSystem().Read(game.DataFolder() / "preferences.json").value.find(text) !=
        std::string::npos)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(RandomKills, TheGameStartsAgainWithWhatItHadSixSecondsBefore) {
  engine::RandomGenerator random(test::SoakSeed());
  test::Journey game;
  test::Boot(game, test::Regular(kLevel));
  GiveSaveFile(game);
  test::Monkey monkey(game, game.log, test::SoakSeed());
  for (int round = 0; round < kKills * test::SoakFactor(); ++round) {
    const std::string mark = fmt::format("Round-{}-mark", round);
    const int level = LevelOf(game);
    game.Set("Names/PlayerName", mark);
    game.Wait(6);
    ASSERT_TRUE(ReachesTheDisk(game, mark));
    const int record = RecordInSaveFile(game);
    PlayUntilKilled(game, monkey, random.Range(0, 1000));
    game.Kill();
    monkey.CheckLog();
    ASSERT_GE(RecordInSaveFile(game), record);
    game.Restart();
    test::Boot(game);
    ASSERT_EQ(game.Saved("Names/PlayerName"), mark);
    ASSERT_GE(LevelOf(game), level);
    ASSERT_FALSE(std::filesystem::exists(game.DataFolder() / "preferences.damaged-1.json"));
  }
  std::cout << kKills * test::SoakFactor() << " kills\n";
}

}  // namespace
