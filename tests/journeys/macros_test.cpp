/*
 * Records a won level as a macro, uploads it to a local server and replays it in fresh games.
 * Recorder and players are all Testers on one server, which is how the uploaded macro reaches
 * them, and the constructor brings each to the same tutorial board.
 */
#include "backend/server.h"
#include "support/cheats_console.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/welcome.h"

namespace {

using test::Shows;

/// A new player at the first tutorial board, with the replay tool open. The settings are not yet in reach,
/// so the cheats popup is opened by a push message.
struct Tester : test::Journey {
  Tester(const backend::Server& server, const std::string& size)
      : Journey({.settings = server.GameSettings(), .arguments = {"--size", size}}) {
    test::Boot(*this);
    test::HearWelcome(*this);
    test::LevelPlayer(*this).WaitForBoard();
    test::PushOpenCheats(*this);
    test::OpenCheatsPage(*this, "Macros");
    TapButton("ShowToolButton");
    // Closes the cheats popup, which would cover the board; the replay tool stays.
    TapButton("CloseButton");
    Wait(0.5);
  }
};

TEST(MacrosJourney, ARecordedTutorialLevelIsWonAgainOnOtherDevices) {
  const backend::Server server;
  Tester recorder(server, "540x960");
  recorder.TapButton("RecordButton");
  recorder.Wait(1.2);
  test::LevelPlayer(recorder).Win();
  recorder.TapButton("StopButton");
  recorder.TapButton("NameField");
  for (const char* key : {"w", "i", "n"}) recorder.TapButton(key);
  recorder.TapButton("Enter");
  recorder.TapButton("UploadButton");
  recorder.Wait(0.5);
  // Asserted, because the players below type this very ID.
  ASSERT_THAT(recorder.Look(), Shows("The Uploaded Macro ID is: 100001"));

  // The recording's own size, then a larger one of the same 9:16 shape.
  for (const char* size : {"540x960", "900x1600"}) {
    Tester player(server, size);
    player.TapButton("IdField");
    player.Type("100001");
    player.TapButton("Enter");
    player.TapButton("DownloadButton");
    // Nobody plays in this game, so only the replayed taps can bring the Win window.
    const auto view = player.WaitUntil(
        [](const drive::View& seen) { return testing::Value(seen.windows, testing::Contains("Win")); });
    EXPECT_THAT(
        view, testing::AllOf(Shows("Replay has ended / stopped"), testing::Not(test::Offers("RecordButton"))))
        << size;
  }
}

}  // namespace
