/*
 * Covers the save file from its bytes up to SaveController's behaviour in a running game. The
 * first tests encode and decode a GlobalSave directly, comparing bytes and feeding the reader
 * damaged input. The later ones change a "level" object in the live save, let it be written by
 * auto-save, pause, quit or an explicit call, and read the stored save back. Most hinge on the
 * difference between the live value, the mark that a save is required, and what has been written.
 */
#include <gmock/gmock.h>

#include "engine/core/encoding.h"
#include "engine/core/random_generator.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "pipkin/pipkin_sandbox.h"
#include "pipkin/save/nrbf/object_graph.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/save/save_presets.h"
#include "pipkin/save/serializer.h"
#include "support/faulty_file_system.h"

namespace Pipkin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first hash is that of "level", so a world loading this sample starts with level 7. The ticks
// count up byte by byte to make their order visible in the file, where the Local kind turns the
// top byte 01 into 81.
GlobalSave Sample() {
  return {.saveObjects = {{1594891052, R"({"value":7})", true}, {-2, "{}", false}},
          .gameTime = 1.5F,
          .lastExitTime = engine::DateTime(0x0102030405060708, engine::DateTimeKind::Local),
          .lastFlushTime = 2,
          .Time = 4};
}

// Spaces only group the digits for reading; malformed hex makes value() throw.
std::string Bytes(std::string_view digits) {
  return engine::FromHex(engine::Replace(digits, " ", "")).value();
}
// Writes the length as a single byte, which is right up to 127 characters.
std::string Text(std::string_view text) { return char(text.size()) + std::string(text); }

// Gives a reference into the live save. Assigning through it does not mark the save as changed,
// and several tests rely on that.
int& Level() { return SaveController::GetSaveObject<SimpleIntSave>("level")->value; }
// Reads the written save and not the live one; it gives 0 while nothing has been stored.
int StoredLevel() {
  return SaveController::GetGlobalSave().GetSaveObject<SimpleIntSave>(NameHash("level"))->value;
}

// Changes the value and marks it, so that an auto-save or an unforced Save will write it.
void SetLevel(int level) {
  Level() = level;
  SaveController::MarkAsSaveIsRequired();
}

TEST(PipkinSave, FileIsLaidOutInThePublishedRecords) {
  const std::string library = Bytes("07000000");
  const std::string arrayType = Text("Pipkin.SavedDataContainer[]") + library;
  // Used for array 2 and for array 4, the list's items: both refer to the same objects, 5 and 6,
  // which are written once.
  const std::string arrayBody = Bytes("00 01000000 02000000 04") + Text("Pipkin.SavedDataContainer") +
                                library + Bytes("09 05000000 09 06000000");
  const std::string records[] = {
      Bytes("00 01000000 ffffffff 01000000 00000000"),
      Bytes("0c") + library + Text("Pipkin"),
      Bytes("05 01000000") + Text("Pipkin.GlobalSave") + Bytes("06000000"),
      Text("saveObjects") + Text("saveObjectsList") + Text("gameTime") + Text("lastExitTime"),
      Text("lastFlushTime") + Text("Time") + Bytes("04 04 00 00 00 00"),
      arrayType + Text("Pipkin.SavedDataContainerList") + library + Bytes("0b 0d 0b 0b") + library,
      Bytes("09 02000000 09 03000000 0000c03f 0807060504030281 00000040 00008040"),
      Bytes("07 02000000") + arrayBody,
      Bytes("05 03000000") + Text("Pipkin.SavedDataContainerList") + Bytes("02000000"),
      Text("items") + Text("size") + Bytes("04 00") + arrayType + Bytes("08") + library,
      Bytes("09 04000000 02000000"),
      Bytes("07 04000000") + arrayBody,
      Bytes("05 05000000") + Text("Pipkin.SavedDataContainer") + Bytes("03000000"),
      Text("hash") + Text("json") + Text("Restored") + Bytes("00 01 00 08 01") + library,
      Bytes("2c1b105f 06 08000000") + Text(R"({"value":7})") + Bytes("01"),
      Bytes("01 06000000 05000000 feffffff 06 09000000") + Text("{}") + Bytes("00"),
      Bytes("0b")};
  const std::string file = engine::Join(records, "");
  // Compared as hex so that a mismatch can be read in the test output.
  EXPECT_EQ(engine::ToHex(Sample().Encode()), engine::ToHex(file));
  EXPECT_EQ(GlobalSave::Decode(file).Encode(), file);
}

TEST(PipkinSave, TextsOfAnyLengthComeBack) {
  // The length prefix holds 7 bits a byte, so 127 is the last to fit in one byte, 128 needs two,
  // 16383 is the last for two and 16384 needs three.
  for (const int length : {0, 127, 128, 16383, 16384}) {
    const GlobalSave save{.saveObjects = {{1, std::string(length, 'x')}}};
    EXPECT_EQ(GlobalSave::Decode(save.Encode()).saveObjects.at(0).json.size(), length);
  }
}

TEST(PipkinSave, ReaderRefusesCutAndForgedFiles) {
  const std::string file = Sample().Encode();
  // Stops one byte short of the whole file, so even a missing end record must be refused.
  for (std::size_t length = 0; length < file.size(); ++length) {
    EXPECT_THROW(GlobalSave::Decode(file.substr(0, length)), nrbf::BadStream) << length;
  }
  // Each genuine piece must occur in the sample's bytes; otherwise nothing is replaced, the file
  // decodes and the case fails. The forged date, for instance, turns the top byte 81 into bf: the
  // kind bits stay the same, but the ticks pass the last valid date.
  const struct {
    const char* what;
    std::string genuine, forged;
  } forgeries[] = {{"a foreign class", "Pipkin.GlobalSave", "System.GlobalSave"},
                   {"a foreign library", Text("Pipkin"), Text("System")},
                   {"a huge array", Bytes("00 01000000 02000000 04"), Bytes("00 01000000 ffffff7f 04")},
                   {"a negative length", Bytes("00 01000000 02000000 04"), Bytes("00 01000000 ffffffff 04")},
                   {"a huge text", Text("{}"), Bytes("ffffffff07") + "{}"},
                   {"an id used twice", Bytes("06 09000000"), Bytes("06 05000000")},
                   {"an item listed twice", Bytes("09 06000000"), Bytes("09 05000000")},
                   {"an item that is the root", Bytes("09 06000000"), Bytes("09 01000000")},
                   {"a reference to nothing", Bytes("09 03000000"), Bytes("09 63000000")},
                   {"an undescribed class", Bytes("01 06000000 05"), Bytes("01 06000000 02")},
                   {"a list longer than its items", Bytes("09 04000000 02"), Bytes("09 04000000 03")},
                   {"a date past the last", Bytes("030281"), Bytes("0302bf")},
                   {"bytes after the end", Bytes("7d 00 0b"), Bytes("7d 00 0b 0b")}};
  for (const auto& [what, genuine, forged] : forgeries) {
    EXPECT_THROW(GlobalSave::Decode(engine::Replace(file, genuine, forged)), nrbf::BadStream) << what;
  }
}

TEST(PipkinSave, RandomDamageIsReadOrRefusedAndNothingWorse) {
  // The fixed seed makes a failing round repeatable.
  engine::RandomGenerator random(5);
  const std::string genuine = Sample().Encode();
  for (int round = 0; round < 5000; ++round) {
    std::string file = genuine;
    for (int wounds = random.Range(1, 4); wounds > 0; --wounds) {
      file.replace(random.Range(0, int(file.size())), random.Range(0, 3), random.Range(0, 3),
                   char(random.Range(0, 256)));
    }
    std::string rewritten;
    try {
      // Damage may happen to leave a readable file. Exceptions other than BadStream are not caught
      // and fail the test.
      rewritten = GlobalSave::Decode(file).Encode();
    } catch (const nrbf::BadStream&) {
      continue;
    }
    // The comparison is with the rewritten bytes, since a readable damaged file need not be laid
    // out as the encoder would do it.
    ASSERT_EQ(GlobalSave::Decode(rewritten).Encode(), rewritten) << round;
  }
}

TEST(PipkinSave, ObjectsSurviveLaunchesThatDoNotAskForThem) {
  const test::TemporaryFolder data;
  test::InOwnProcess([&] {
    test::PipkinSandbox game({.dataFolder = data.Path()});
    // Too large for a double to hold exactly, so the last digits show whether the number passed
    // through one.
    SaveController::GetSaveObject<SimpleLongSave>("date")->SetValue(-8584331234567890123);
    SetLevel(3);
    game.Do("pause");
  });
  test::InOwnProcess([&] {
    test::PipkinSandbox game({.dataFolder = data.Path()});
    EXPECT_EQ(SaveController::LastExitTime().Date(), engine::DateTime(2026, 12, 20));
    // This launch never asks for "date", yet its save on quitting must carry that object along.
    SetLevel(Level() + 1);
    engine::World::Current().Quit();
  });
  test::PipkinSandbox game({.dataFolder = data.Path()});
  EXPECT_EQ(SaveController::GetSaveObject<SimpleLongSave>("date")->Value(), -8584331234567890123);
  // The level was stored as an integer, 3 + 1, and is read here through the float type.
  EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("level")->Value(), 4);
}

TEST(PipkinSave, AutoSaveWritesOnlyWhatIsMarked) {
  test::PipkinSandbox game;
  // Changed but not marked, so 6 s pass without a file.
  Level() = 1;
  game.Wait(6);
  EXPECT_FALSE(Serializer::FileExistsAtPDP("save"));
  SetLevel(2);
  // The mark was set at 6 s; the write is expected between 9.5 and 10.5 s.
  game.Wait(3.5);
  EXPECT_EQ(StoredLevel(), 0);
  game.Wait(1);
  EXPECT_EQ(StoredLevel(), 2);
  Level() = 3;
  game.Wait(5);
  EXPECT_EQ(StoredLevel(), 2);
}

TEST(PipkinSave, LaterWritesAreNeverOvertaken) {
  test::PipkinSandbox game;
  for (int level = 1; level <= 30; ++level) {
    Level() = level;
    // The first argument forces a write without a mark, the second moves it to a thread. Level 20
    // is written directly, so the threaded writes before it must not land afterwards.
    SaveController::Save(true, level % 20 != 0);
  }
  // The last threaded write must store the 30 it was given, not the value the live object has by
  // the time it runs.
  Level() = -1;
  EXPECT_EQ(StoredLevel(), 30);
}

TEST(PipkinSave, FailedWriteKeepsTheOldFileAndIsTriedAgain) {
  const auto disk = std::make_shared<test::FaultyFileSystem>();
  test::PipkinSandbox game({.fileSystem = disk});
  for (const bool threaded : {false, true}) {
    for (const int goodOperations : {0, 1}) {
      const int before = StoredLevel();
      SetLevel(before + 1);
      // Lets 0 or 1 disk operations succeed and then fails one, so the write breaks at its first
      // or its second step.
      disk->FailAfter(goodOperations, 1);
      SaveController::Save(false, threaded);
      EXPECT_EQ(StoredLevel(), before);
      EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
      // Nothing is marked again here: the failed write must have left the mark in place for this
      // unforced save to write.
      SaveController::Save(false, threaded);
      EXPECT_EQ(StoredLevel(), before + 1);
    }
  }
}

TEST(PipkinSave, DamageLogsOneErrorAndStartsAnew) {
  const std::string file = Sample().Encode();
  // The two JSON replacements are as long as the originals, 11 characters for the last, so the
  // records around them stay readable and only the object's JSON is wrong.
  for (const std::string& damaged : {std::string(), file.substr(0, 200), engine::Replace(file, ":7}", ":7]"),
                                     engine::Replace(file, R"({"value":7})", R"("not a map")")}) {
    test::InOwnProcess([&] {
      const test::TemporaryFolder data;
      test::PipkinSandbox game({.dataFolder = data.WriteAll({{"save", damaged}})});
      // The damaged object counts as absent, so the level goes from 0 to 1.
      SetLevel(Level() + 1);
      EXPECT_EQ(game.log.TakeErrors().size(), 1);
      game.Wait(6);
      EXPECT_EQ(StoredLevel(), 1);
    });
  }
}

// Each world loads the save of its own data folder, and writes there.
TEST(PipkinSave, EachWorldHasItsOwn) {
  {
    test::Sandbox last;
    SaveController::Init(0, true, 10);
    SetLevel(3);
  }
  const test::TemporaryFolder data;
  test::Sandbox game({.dataFolder = data.WriteAll({{"save", Sample().Encode()}})});
  // The world before had a loaded save with level 3; none of it may show here.
  EXPECT_FALSE(SaveController::IsSaveLoaded());
  SaveController::Init(0);
  EXPECT_EQ(Level(), 7);
  SetLevel(8);
  SaveController::Save(false, false);
  EXPECT_EQ(StoredLevel(), 8);
}

TEST(PipkinSave, ClearStartLeavesTheFileUntilTheFirstWrite) {
  const test::TemporaryFolder data;
  test::Sandbox game({.dataFolder = data.WriteAll({{"save", Sample().Encode()}})});
  EXPECT_EQ(SaveController::GetSaveObject<SkinSave>("skin"), nullptr);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Save controller has not been initialized"));
  // The second argument starts with an empty save despite the file, and the third is the start
  // time.
  SaveController::Init(0, true, 10);
  SetLevel(Level() + 1);
  // The change is marked, but after 30 s the file still has its 7: no auto-save runs with this
  // set-up.
  game.Wait(30);
  EXPECT_EQ(StoredLevel(), 7);
  // The start was at 10, so 14 gives a game time of 4.
  SaveController::UpdateTime(14);
  SaveController::Save();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(SaveController::GetGlobalSave().GameTime(), 4);
}

TEST(PipkinSave, PresetsAreFoundAndRemovedByTheirIds) {
  const test::TemporaryFolder data;
  test::PipkinSandbox game({.dataFolder = data.WriteAll({{"SavePresets/Late/other", ""}})});
  SaveController::PresetsSave("SavePresets/Late/rich");
  // The id is attached to a preset that already exists, so the save comes first.
  SavePresets::SetId("rich", "Late", "42");
  EXPECT_EQ(SavePresets::GetPresetPathById("42").filename(), "rich");
  SavePresets::RemoveSave("", "Late");
  SavePresets::RemoveSaveById("42");
  EXPECT_FALSE(SavePresets::IsSaveExist("rich", "Late"));
  EXPECT_TRUE(SavePresets::IsSaveExist("other", "Late"));
  SavePresets::LoadSaveById("42");
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("Preset with id 42")));
}

}  // namespace
}  // namespace Pipkin
