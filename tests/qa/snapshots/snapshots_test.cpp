/*
 * Tests how snapshots are taken, chained, pruned, restored, imported and compared. A restore first
 * keeps the current state as a snapshot called Present, to which the tester can return, and it has
 * to leave everything untouched if that cannot be done or the chosen file is unusable. Snapshots
 * are linked by the file names of their neighbours, so removals must mend the chain. The clock is
 * moved by commands, which lets the tests follow the time as exactly as the values.
 */
#include "foundation/clock/n_time_manager.h"
#include "qa/snapshots/snap_comparison.h"
#include "qa/snapshots/snapshot_files.h"
#include "support/qa_rig.h"

namespace {

using namespace testing;
using Glimmerbark::TimeManager::NTimeManager;
using Hub = CheatsManager;
using test::QaRig;
namespace fs = std::filesystem;

/// As the list on the disk has them.
std::vector<std::string> StoredNames() {
  std::vector<std::string> names;
  for (const auto& record : Hub::GetAllSnapShotsEditor()) names.push_back(record->Name());
  return names;
}

// Looked up anew at each call, as the present comes and goes with the restores.
SnapShotDB::Record Present() { return (*Hub::SHDB)->Find(Hub::PresentFile()); }

TEST(Snapshots, ARestoreGoesBackInValuesAndTimeAndThePresentWaits) {
  QaRig game;
  game.SetCoins(7);
  const auto old = game.Snap();
  EXPECT_THAT(old->Filename(), MatchesRegex(R"(Snapshot_2026-12-20T10-00-01\.[0-9]{7})"));
  game.Do("clock +7200");
  game.SetCoins(8);

  game.Restore(old);
  game.Do("clock +60");
  EXPECT_EQ(game.Coins(), 7);
  EXPECT_EQ(NTimeManager::CurrentTime().ToString("HH:mm"), "10:01");
  // The new snapshot follows the restored one in the chain, not the one that was made last.
  EXPECT_EQ(game.Snap()->PrevFile(), old->Filename());
  game.Restore(old);
  // A second restore in a row keeps the first Present instead of replacing it, which the 8 coins
  // further down confirm.
  EXPECT_THAT(StoredNames(), ElementsAre("Snapshot-0-0", "Present", "Snapshot-1-2"));
  EXPECT_EQ(Hub::currentBranchId(), 2);

  game.Restore(Present());
  EXPECT_EQ(game.Coins(), 8);
  // The present was left at 12:00, and the minute spent in the past counts on top of it.
  EXPECT_EQ(NTimeManager::CurrentTime().ToString("HH:mm"), "12:01");
  EXPECT_THAT(StoredNames(), ElementsAre("Snapshot-0-0", "Snapshot-1-2"));
  EXPECT_EQ(Hub::currentBranchId(), 0);
  // Back in the present, none of the marks of a restore may be left, or the next start would take
  // the game for a restored one.
  for (const char* key : {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
    EXPECT_FALSE(game.Pref(key)) << key;
}

TEST(Snapshots, AShiftedClockComesBackOnceShifted) {
  QaRig game;
  NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromDays(1));
  const auto old = game.Snap();
  game.Do("clock +7200");
  game.Restore(old);
  // The snapshot was taken with the clock already a day ahead. Adding the shift a second time
  // would show the 22nd.
  EXPECT_EQ(NTimeManager::CurrentTime().ToString("dd HH:mm"), "21 10:00");
  game.Restore(Present());
  EXPECT_EQ(NTimeManager::CurrentTime().ToString("dd HH:mm"), "20 12:00");
}

TEST(Snapshots, AMissingOrDamagedFileChangesNothing) {
  QaRig game;
  const auto gone = game.Snap(), damaged = game.Snap();
  // One file is deleted and the other cut off in the middle of its JSON, so both the reading and
  // the parsing are made to fail.
  fs::remove(SnapshotFiles::Backup(gone->Filename()));
  SnapshotFiles::Write(SnapshotFiles::Backup(damaged->Filename()), R"([{"value": "1")");
  game.SetCoins(9);
  for (const auto& record : {gone, damaged}) EXPECT_FALSE(Glim::GetCheatsManager()->RestoreSnapshot(record));
  EXPECT_EQ(game.Coins(), 9);
  EXPECT_FALSE(game.Pref("SnapShotDateTime"));
  EXPECT_EQ(Hub::currentBranchId(), 0);
  // The record without a file leaves the list, while the damaged one stays.
  EXPECT_THAT(StoredNames(), ElementsAre("Snapshot-0-1"));
}

TEST(Snapshots, PruningTakesChainRootsButNeverThePresent) {
  QaRig game;
  Hub::SetMaxSnapShots(2);
  const auto first = game.Snap(), second = game.Snap();
  game.Snap();
  // The third snapshot exceeds the limit of two, so the oldest loses its file and the second
  // becomes the root, with no predecessor.
  EXPECT_FALSE(first->GetJSON());
  EXPECT_EQ(second->PrevFile(), "");

  // Keeping the present prunes the very snapshot that is restored, and at last leaves the present as the only
  // root.
  Hub::SetMaxSnapShots(1);
  game.SetCoins(55);
  game.Restore(second);
  // The file of the restored snapshot is pruned during the restore, so its content must have been
  // read before; the 100 coins show that it was.
  EXPECT_EQ(game.Coins(), 100);
  game.Snap();
  game.Snap();
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre("Nothing to delete!!(SNAPSHOTS exceed the indicated size: 1)"));
  game.Restore(Present());
  EXPECT_EQ(game.Coins(), 55);
}

TEST(Snapshots, RemovingRelinksTheChainAndOneInstantCanHoldTwo) {
  QaRig game;
  const auto first = game.Snap();
  game.SetCoins(3);
  const auto middle = Hub::MakeSnapshot(SnapShot::TypeSH::demand), last = game.Snap();
  // Both were taken at the same instant, which would give them the same file name. The suffix
  // keeps the second from overwriting the first.
  EXPECT_EQ(middle->Filename(), first->Filename() + "_2");
  EXPECT_NE(middle->GetJSON(), first->GetJSON());

  // The record is passed as a copy, so it cannot be found by comparing pointers. The call after it
  // asks for number 2 and must leave the two remaining records in place.
  Hub::RemoveSnapshot(std::make_shared<SnapShot>(*middle));
  (*Hub::SHDB)->RemoveSnapshot(2);
  EXPECT_EQ(first->NextFile(), last->Filename());
  EXPECT_EQ(last->PrevFile(), first->Filename());
  EXPECT_FALSE(middle->GetJSON());
  EXPECT_THAT(StoredNames(), SizeIs(2));
}

TEST(Snapshots, TimedOnesNeedAPositivePeriodAndPauseOnRequest) {
  QaRig game;
  // A negative period must switch the timer off, not make it fire at each frame.
  Hub::SetTimeToSnapshot(-5);
  game.RunSeconds(31);
  EXPECT_EQ(Hub::GetSnapshotsCount(), 0);
  Hub::SetTimeToSnapshot(10);
  game.RunSeconds(45);
  // Exactly two snapshots come from 45 seconds at this setting, and the flag set next stops any
  // more.
  EXPECT_EQ(Hub::GetSnapshotsCount(), 2);
  *Hub::disableSnapShotsTimer = true;
  game.RunSeconds(20);
  EXPECT_EQ(Hub::GetSnapshotsCount(), 2);
}

TEST(Snapshots, NoRestoreBeginsUnlessThePresentCouldBeKept) {
  QaRig game;
  const auto old = game.Snap();
  game.SetCoins(8);
  fs::remove(SnapshotFiles::List());
  // A folder in the place of the list file makes writing the list fail. The error has to surface
  // before any value changes, so the 8 coins stay.
  fs::create_directory(SnapshotFiles::List());
  EXPECT_THROW(Glim::GetCheatsManager()->RestoreSnapshot(old), std::system_error);
  EXPECT_EQ(game.Coins(), 8);
  EXPECT_FALSE(game.Pref("SnapShotOriginal"));
}

TEST(Snapshots, DroppedFilesAreImportedWithoutOverwritingAnother) {
  QaRig game;
  const auto own = game.Snap();
  const auto ownText = own->GetJSON();
  // The dropped file has the name of an existing snapshot but another content, which tells the two
  // apart afterwards.
  SnapshotFiles::Write(SnapshotFiles::ImportFolder() / (own->Filename() + ".txt"), "[ ]");
  Glim::GetCheatsManager()->AnalizePublicSnapshotsFolder();
  const auto imported = Hub::GetAllSnapShotsEditor().back();
  EXPECT_EQ(imported->Author(), "manual backup");
  EXPECT_EQ(imported->GetJSON(), "[ ]");
  EXPECT_EQ(own->GetJSON(), ownText);
  // The imported record appears in the editor's list but does not add to this count.
  EXPECT_EQ(Hub::GetSnapshotsCount(), 1);
  EXPECT_TRUE(fs::is_empty(SnapshotFiles::ImportFolder()));
}

TEST(Snapshots, AComparisonListsWhatTheSecondSaveChanged) {
  QaRig game;
  const auto entry = [](const char* id, const char* value) {
    return fmt::format(R"({{"value":"{}","IdVariable":"{}"}})", value, id);
  };
  const char *coins = "ebeb862a-0218-43e8-8ea9-870420c53936", *gems = "b1d2ada0-3df1-4658-a1c8-c27f23c3285d";
  const auto compare = [](const std::string& first, const std::string& second) {
    return snapComparison::Print(snapComparison::Between("[" + first + "]", "[" + second + "]"));
  };
  // Nothing is listed: Gems at 15 equals its initial value, the other id belongs to no known
  // variable, and Coins is absent from the second save.
  EXPECT_EQ(compare(entry(coins, "5"),
                    entry(gems, "15") + "," + entry("00000000-0000-0000-0000-000000000001", "1")),
            "[]");
  // Gems is absent from the first save, so its initial 15 stands in as val1. The entries come in
  // the order of the second save, Gems before Coins.
  EXPECT_EQ(
      compare(entry(coins, "5"), entry(gems, "2") + "," + entry(coins, "6")),
      R"([{"collection":"Currencies","variables":[)"
      R"({"idVar":"b1d2ada0-3df1-4658-a1c8-c27f23c3285d","name":"Gems","val1":"15","val2":"2","overValue":null,"included":true},)"
      R"({"idVar":"ebeb862a-0218-43e8-8ea9-870420c53936","name":"Coins","val1":"5","val2":"6","overValue":null,"included":true})"
      R"(],"GroupIncluded":true}])");
}

}  // namespace
