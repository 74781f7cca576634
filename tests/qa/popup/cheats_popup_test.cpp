/*
 * Plays a tester's way through the cheats menu by tapping buttons, filling fields and reading the
 * screen, then compares the outcome with the save, the clipboard, the clock or the log. The
 * console opens the menu on one page when it is constructed, and a test that closes the popup has
 * to open it again before going on. The pages covered are the variables, the methods, the clock
 * and the snapshots, the last with and without a server.
 */
#include "backend/server.h"
#include "engine/host/application.h"
#include "foundation/clock/n_time_manager.h"
#include "online/privacy/ccpa.h"
#include "qa/popup/snapshots/snapshot_cheats_ui_section.h"
#include "support/cheats_console.h"
#include "support/qa_rig.h"

namespace {

using namespace testing;
using Glimmerbark::TimeManager::NTimeManager;
using test::Fill;
using test::TapRow;

// A game with the cheats menu already open on the given page. The settings are JSON text that goes
// to the rig unchanged; the default is an empty object.
struct Console : test::QaRig {
  explicit Console(const char* page, const std::string& settings = "{}") : QaRig(settings) { Open(page); }

  void Open(const char* page) {
    Glim::GetCheatsManager()->OpenCheatsMenu();
    test::OpenCheatsPage(*this, page);
  }

  std::vector<std::string> Texts() {
    RunFrames(2);
    return Look().texts;
  }

  /// The names of the buttons in reach.
  std::vector<std::string> Buttons() {
    // Frames run before the screen is read, so that the effect of the last tap is visible.
    RunFrames(2);
    std::vector<std::string> names;
    for (const auto& button : Look().buttons) names.push_back(button.name);
    return names;
  }
};

TEST(CheatsPopup, EditsWaitForTheSaveOfTheirCollectionOrOfAll) {
  Console game("Variables");
  game.TapButton("Currencies");
  TapRow(game, "Coins (100)");
  Fill(game, "Value", "250");
  game.TapButton("Return");
  game.TapButton("Settings");
  // The pending edit belongs to Currencies, so the Settings collection offers no Save yet.
  EXPECT_THAT(game.Buttons(), Not(Contains("Save")));
  TapRow(game, "Music");
  game.TapButton("Flag");
  game.TapButton("Save");
  EXPECT_EQ(game.Saved("Settings/Music"), "False");
  // Saving inside Settings wrote Music but left the edit of Coins pending, so the saved amount is
  // still 100.
  EXPECT_EQ(game.Coins(), 100);

  // Neither a cancel inside another collection nor closing the popup may hide the first edit from Save.
  game.TapButton("PowerUps");
  TapRow(game, "Undo");
  Fill(game, "Value", "9");
  game.TapButton("Cancel");
  game.TapButton("CloseButton");
  game.Wait(1);
  game.Open("Variables");
  game.TapButton("Save");
  // Save on the freshly opened page covers every collection: Coins gets its 250, while the
  // cancelled 9 for Undo is gone and the old 1 remains.
  EXPECT_EQ(game.Coins(), 250);
  EXPECT_EQ(game.Saved("PowerUps/Undo"), "1");
  EXPECT_THAT(game.Buttons(), Not(Contains("Save")));
}

TEST(CheatsPopup, AValueOfTheWrongTypeIsRefusedAndCanBeUnchecked) {
  Console game("Variables");
  Fill(game, "Filter", "gems");
  TapRow(game, "Currencies:Gems (15)");
  engine::Application::SetClipboard("plenty");
  game.TapButton("Paste");
  game.TapButton("Save");
  EXPECT_THAT(game.Texts(), Contains("Cheat Result: Invalid value for Currencies:Gems"));
  EXPECT_EQ(game.Saved("Currencies/Gems"), "15");
  game.TapButton("Currencies");
  // Tapping the pending entry withdraws the refused edit, and with nothing left to write the Save
  // button goes away.
  game.TapButton("Pending");
  EXPECT_THAT(game.Buttons(), Not(Contains("Save")));
}

TEST(CheatsPopup, ADateKeepsItsMilliseconds) {
  Console game("Variables");
  Fill(game, "Filter", "user:date");
  TapRow(game, "User:Date");
  engine::Application::SetClipboard("2027-03-04 05:06:07.008");
  game.TapButton("Paste");
  game.TapButton("Copy");
  // The copied form drops leading zeros in the date and time but keeps three digits for the
  // milliseconds, so 8 ms stay .008 and do not turn into .8.
  EXPECT_EQ(engine::Application::Clipboard(), "2027-3-4 5:6:7.008");
  game.TapButton("Day");
  game.TapButton("Up");
  game.TapButton("Ok");
  game.TapButton("Save");
  // The expected date differs from the pasted one in the year alone, 2027 to 2028. The 8
  // milliseconds are added separately because the constructor call ends at the seconds.
  EXPECT_EQ(engine::DateTime::Parse(*game.Saved("User/Date")),
            engine::DateTime(2028, 3, 4, 5, 6, 7).AddMilliseconds(8));
}

TEST(CheatsPopup, AMethodRunsWithItsTypedArguments) {
  Console game("Methods");
  game.TapButton("TestCheatsDefinition");
  EXPECT_THAT(game.Texts(), Contains("< Return from \"TestCheatsDefinition\""));
  TapRow(game, "DoSomethingWithParametersA");
  Fill(game, "Argument", "");
  game.TapButton("Apply");
  // An empty text is not taken as zero: the call is refused with exactly one error, and the method
  // does not log its own line.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("is no Int32")));
  Fill(game, "Argument", "42");
  game.TapButton("string");
  game.Type("purr");
  game.TapButton("Apply");
  // The method reports through the error log, so this entry is the proof that it ran with both
  // arguments, not a failure.
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("AAA with parameters int: 42, string: purr"));
  EXPECT_THAT(game.Texts(), Not(Contains("purr")));
}

TEST(CheatsPopup, OptingOutOfTrackingLeadsToQuitting) {
  Console game("Methods");
  Fill(game, "Filter", "gdpr");
  TapRow(game, "OpenGDPRPopup");
  game.TapButton("Apply");
  game.TapButton("Opt out");
  EXPECT_TRUE(CCPA::isGDPR());
  // Opting out is recorded at once, but the host closes only after the notice is confirmed.
  EXPECT_FALSE(game.GetHost().IsClosing());
  game.TapButton("OK");
  EXPECT_TRUE(game.GetHost().IsClosing());
}

TEST(CheatsPopup, TheClockShiftOutlastsClosingAndRefusesTheImpossible) {
  Console game("Clock");
  Fill(game, "Days", "1");
  Fill(game, "Hours", "-3");
  game.TapButton("Overwrite");
  // One day minus three hours is a shift of 21 hours, which takes 10:00 on the 20th to 07:00 on
  // the 21st.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Current: 20/12/2026 10:00 AM", "Overwritten: 21/12/2026 07:00 AM",
                                          "Cheat Result: Time Overwritten"}));
  // A lone minus sign is no number and -999999 days leave the range of dates. Each logs one error,
  // and the earlier shift of 21 hours must survive both.
  Fill(game, "Days", "-");
  game.TapButton("Overwrite");
  Fill(game, "Days", "-999999");
  game.TapButton("Overwrite");
  EXPECT_THAT(game.log.TakeErrors(), SizeIs(2));
  game.TapButton("CloseButton");
  game.Wait(1);
  game.Open("Clock");
  EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan::FromHours(21));
  game.TapButton("Reset");
  EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan());
}

TEST(CheatsPopup, TheSnapshotButtonsFollowTheSelection) {
  Console game("Snapshots");
  test::OpenCheatsPage(game, "Clock");
  // Having left the Snapshots page for another one, the timer for snapshots must not stay
  // disabled.
  EXPECT_FALSE(*CheatsManager::disableSnapShotsTimer);
  test::OpenCheatsPage(game, "Snapshots");
  game.TapButton("SnapshotNow");
  game.SetCoins(5);
  game.TapButton("SnapshotNow");
  EXPECT_THAT(game.Texts(), Contains("Snapshots: 2"));

  TapRow(game, "Snapshot-0-0");
  TapRow(game, "Snapshot-0-1");
  // With two snapshots selected there is no single one to go back to, so Restore is not offered.
  EXPECT_THAT(game.Buttons(), AllOf(IsSupersetOf({"Delete", "Compare"}), Not(Contains("Restore"))));
  game.TapButton("Compare");
  // The values follow the order of selection: 100 coins in the first snapshot, 5 in the second.
  EXPECT_THAT(engine::Application::Clipboard(), HasSubstr(R"("name":"Coins","val1":"100","val2":"5")"));
  game.TapButton("OK");
  // A second tap deselects this row. One selected snapshot is left, which brings Restore back.
  TapRow(game, "Snapshot-0-1");
  game.TapButton("Restore");
  game.AwaitRestore();
  EXPECT_EQ(game.Coins(), 100);

  game.Open("Snapshots");
  game.TapButton("UnfoldSettings");
  game.TapButton("UnfoldFilters");
  // The restore added the snapshot named Present; switching off this filter hides it while the
  // ordinary ones stay listed.
  engine::FindComponent<SnapshotCheatsUISection>()->eventToggle->SetIsOn(false);
  EXPECT_THAT(game.Texts(), AllOf(Contains("Snapshot-0-1"), Not(Contains("Present"))));
  game.TapButton("UnfoldSettings");
  TapRow(game, "Snapshot-0-1");
  game.TapButton("Edit");
  Fill(game, "TitleEditor", "Poor");
  game.TapButton("Save");
  EXPECT_EQ((*CheatsManager::SHDB)->snapShot[1]->Name(), "Poor");
  game.TapButton("Delete");
  // Two snapshots are still counted after the deletion: Snapshot-0-0 and Present, which the filter
  // hides but does not remove.
  EXPECT_THAT(game.Texts(), AllOf(Contains("Snapshots: 2"), Not(Contains("Poor"))));
}

TEST(CheatsPopup, NoTransferLeavesItsNoticeUp) {
  Console game("Snapshots");
  Fill(game, "ServerId", "100001");
  game.TapButton("Download");
  EXPECT_THAT(game.Texts(), Contains("Failed to download snapshot"));
  game.TapButton("OK");
  game.TapButton("SnapshotNow");
  TapRow(game, "Snapshot-0-0");
  game.TapButton("Upload");
  EXPECT_THAT(game.Texts(), Contains("Failed to upload snapshot"));
}

TEST(CheatsPopup, AnUploadedSnapshotIsNotFetchedAgain) {
  // Declared before the console so that it is destroyed after it and can answer for as long as the
  // game runs.
  const backend::Server server;
  Console game("Snapshots", server.GameSettings());
  game.TapButton("SnapshotNow");
  TapRow(game, "Snapshot-0-0");
  game.TapButton("Upload");
  game.TapButton("OK");
  // The uploaded snapshot shows its server id and no longer adds to the count, yet it stays on
  // record: the download below is refused because that id is already known.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"100001", "Snapshots: 0"}));
  Fill(game, "ServerId", "100001");
  game.TapButton("Download");
  EXPECT_THAT(game.Texts(), Contains("The snapshot 100001 already exist with the name Snapshot-0-0"));
}

}  // namespace
