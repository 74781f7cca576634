#include <csignal>

#include <gmock/gmock.h>

#include "engine/host/posix/posix_file_system.h"
#include "engine/preferences/preference_file.h"
#include "support/journey.h"
#include "support/regular.h"
#include "support/stand_in.h"

namespace {

using namespace testing;

/// Types a code in the settings window, and gives what is shown afterwards.
drive::View Redeem(test::Player& game, std::string_view code) {
  game.TapButton("Code");
  game.Type(code);
  game.TapButton("Redeem");
  game.Wait(2.1);
  return game.Look();
}

TEST(ServersJourney, ACodeCountsOnceAndIsWrongWhileTheServerIsDown) {
  // Port 0 lets the system pick a free port, so the game can learn the address only from the line
  // that the server prints.
  test::Process servers({test::BuiltProgram("puddlewhisk-backend"), "--port", "0"});
  test::Journey game({.settings = servers.ReadLine().value()});
  test::Boot(game, test::Regular());
  game.TapButton("SettingsTab");
  EXPECT_THAT(Redeem(game, "Whiskers"), test::Shows("Purr-fect!"));
  EXPECT_THAT(Redeem(game, "unheard-of"), test::Shows("WRONG CODE!"));

  game.Restart();
  test::Boot(game);
  game.TapButton("SettingsTab");
  // The code was used before the restart with a capital letter. Case makes no difference, so it
  // counts as used.
  EXPECT_THAT(Redeem(game, "whiskers"), test::Shows("u.u"));
  EXPECT_THAT(Redeem(game, "ÑKitten"), test::Shows("Age set to 8"));
  EXPECT_EQ(game.Pref("PlayerAge"), "8");

  servers.Signal(SIGTERM);
  EXPECT_EQ(servers.Wait(), 0);
  EXPECT_THAT(Redeem(game, "ñgrownup"), test::Shows("WRONG CODE!"));
}

/// Starts the game again at that time, as a launch on which the splash promotes another game.
void RelaunchForPromotion(test::Journey& game, const std::string& time) {
  // The game must have quit before its preferences are edited, or the two could overwrite each
  // other. Loading them all and storing them back keeps the other entries.
  game.Quit();
  engine::PosixFileSystem files;
  engine::PreferenceFile file(files, game.DataFolder());
  auto preferences = file.Load();
  preferences["TutorialFinished"] = 1;
  preferences["MySessions"] = 2;
  ASSERT_TRUE(file.Store(preferences));
  game.options.arguments = {"--clock", "2026-12-20 " + time};
  game.Restart();
}

TEST(ServersJourney, APromotionIsFetchedCachedShownAndKeptForAnHour) {
  test::StandIn servers;
  test::Journey game({.settings = servers.Settings(), .arguments = {"--clock", "2026-12-20 10:00:00"}});
  test::Boot(game, test::Regular());
  EXPECT_EQ(servers.Count("POST /graphql"), 1);
  EXPECT_GT(servers.Count("GET /media/"), 0);

  int impressions = 0;
  // The first fetch was at 10:00. At 10:59 the kept copy still serves, so the total stays at 1; at
  // 11:00:30 the hour is over and it becomes 2. Each showing counts as an impression, fetched or
  // kept.
  for (const auto& [time, queries] : {std::pair{"10:59:00", 1}, {"11:00:30", 2}}) {
    RelaunchForPromotion(game, time);
    game.Wait(10);
    EXPECT_EQ(game.Look().scene, "Title");
    EXPECT_THAT(game.Look().texts, Contains("Get it!"));
    game.TapButton("CloseButton");
    EXPECT_EQ(test::Boot(game).scene, "MainGame");
    EXPECT_EQ(servers.Count("POST /graphql"), queries);
    EXPECT_EQ(servers.Count("GET /impression/"), ++impressions);
  }
}

}  // namespace
