/*
 * Plays the features that pay coins, and the reminders for a player who is away, through a whole
 * game whose clock the tests set. Each test boots from a save first, which also takes the coin
 * balance that later gains are measured from. A relaunch keeps the save and that balance, so a
 * reward that is paid twice or lost on the way shows up as a wrong gain.
 */
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"

namespace {

using namespace testing;
using test::AwaitWindows;
using test::Offers;
using test::Shows;

class RewardJourney : public Test {
 protected:
  void Start(int levelIndex = 7) {
    test::Boot(game_, test::Regular(levelIndex));
    coins_ = test::SettledCoins(game_);
  }

  // Replacing the arguments drops the earlier clock, and booting without options goes on from the
  // save. The reminder offer may or may not come up, so it is dismissed only if it shows. coins_
  // is left alone, so the next gain spans the relaunch.
  void RestartAt(const std::string& time) {
    game_.options.arguments = {"--clock", time};
    game_.Restart();
    test::Boot(game_);
    game_.Wait(1);
    if (Value(game_.Look(), Offers("RemindMeLater"))) game_.TapButton("RemindMeLater");
  }

  /// Since the last call.
  int CoinsGained() {
    // The exchange stores the new balance and hands back the old: going from 100 to 300 gives 200,
    // and a second call straight after gives 0.
    const int before = std::exchange(coins_, test::SettledCoins(game_));
    return coins_ - before;
  }

  int DailyAmount(int day) {
    return nlohmann::json::parse(
        *game_.Saved("DailyRewards/DailyRewardsData"))["RewardsForTheWeek"][day]["Amount"];
  }

  /// The parameters of each claim that was reported since the last call.
  std::vector<std::string> Claims() {
    std::vector<std::string> claims;
    for (test::AnalyticsEvent& event : game_.Events()) {
      if (event.name != "ClaimDailyReward") continue;
      claims.push_back(event.params["DailyRewardIndex"] + " " + event.params["DailyRewardDuplicated"]);
    }
    return claims;
  }

  void WinAtLast() {
    test::LevelPlayer player(game_);
    // The comma makes each pass wait for a board before it tries, and only the try decides the
    // loop. The tenth failure in a row fails the test.
    for (int tries = 1; player.WaitForBoard(), !player.TryToWin(); ++tries) {
      ASSERT_LT(tries, 10);
      game_.TapButton("PlayAgainButton");
      AwaitWindows(game_, {"InGame"});
    }
  }

  /// The game writes on a thread of its own. No game time passes meanwhile.
  void AwaitOnDisk(const std::string& text) {
    // Waits about ten seconds of real time at most, and returns quietly when that runs out, so the
    // checks that follow have to notice. A file that is not there yet reads as empty and is tried
    // again.
    for (int tries = 0; tries < 1000; ++tries) {
      std::ifstream file(game_.DataFolder() / "preferences.json");
      if (std::string(std::istreambuf_iterator(file), {}).find(text) != std::string::npos) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  /// Those that the device holds, by channel.
  std::map<std::string, int> Reminders() {
    game_.Wait(1.5);
    std::map<std::string, int> counts;
    const auto state =
        nlohmann::json::parse(std::ifstream(game_.DataFolder() / "services/notifications.json"));
    // A channel without reminders gets no entry, so an empty map means that none are pending.
    for (const auto& reminder : state["scheduled"]) ++counts[reminder["channelId"]];
    return counts;
  }

  test::Journey game_{{.arguments = {"--clock", "2026-12-20 10:00:00"}}};
  int coins_ = 0;
};

TEST_F(RewardJourney, TheTenthWinOpensThePiggyBankAndTheInterstitials) {
  // Index 8 puts the player on level 9, so the second win below is the tenth.
  Start(8);
  game_.TapButton("PlayButton");
  WinAtLast();
  game_.TapButton("NextButton");
  EXPECT_THAT(AwaitWindows(game_, {"InGame"}), Not(Offers("LeaveAd")));
  WinAtLast();
  AwaitWindows(game_, {"PiggyBank"});
  game_.TapButton("NextButton");
  game_.TapButton("LeaveAd");
  test::LevelPlayer(game_).WaitForBoard();
  EXPECT_THAT(game_.Look().texts, Contains("Level 11"));
  EXPECT_EQ(CoinsGained(), 200);

  RestartAt("2026-12-20 10:30:00");
  EXPECT_EQ(CoinsGained(), 0);
}

TEST_F(RewardJourney, TheDailyRewardPaysOnceADayAndDoubleByVideo) {
  Start();
  game_.TapButton("DailyRewardButton");
  game_.TapButton("ClaimButton");
  EXPECT_EQ(CoinsGained(), DailyAmount(0));
  EXPECT_THAT(DailyAmount(0), AllOf(Ge(20), Lt(30)));
  EXPECT_THAT(Claims(), ElementsAre("0 no"));
  AwaitWindows(game_, {"MainMenu"});

  RestartAt("2026-12-20 23:50:00");
  game_.TapButton("DailyRewardButton");
  game_.Wait(0.5);
  EXPECT_THAT(game_.Look(),
              AllOf(Shows("Next gift in"), Not(Offers("ClaimButton")), Not(Offers("DoubleButton"))));

  // 23:50 plus 600 seconds is midnight: the window that is already open has to turn from the
  // countdown to the buttons.
  game_.Do("clock +600");
  game_.TapButton("DoubleButton");
  // Closing the ad early neither pays nor uses up the day. The same button works again, and the
  // two tries report one claim.
  game_.TapButton("CloseAd");
  EXPECT_EQ(CoinsGained(), 0);
  game_.TapButton("DoubleButton");
  game_.TapButton("Collect");
  EXPECT_EQ(CoinsGained(), 2 * DailyAmount(1));
  EXPECT_THAT(Claims(), ElementsAre("1 yes"));

  // Days away skip nothing. A window that was closed by hand does not take the menu with it.
  RestartAt("2026-12-26 09:00:00");
  game_.TapButton("DailyRewardButton");
  game_.TapButton("ClaimButton");
  game_.TapButton("CloseButton");
  game_.Wait(4);
  EXPECT_THAT(game_.Look().windows, ElementsAre("MainMenu"));
  EXPECT_THAT(Claims(), ElementsAre("2 no"));
}

TEST_F(RewardJourney, FourVideosPayAndThenTheStoreIsOutOfAdsUntilTheEvening) {
  Start();
  game_.TapButton("StoreTab");
  game_.TapButton("FreeCoinsButton");
  game_.TapButton("CloseAd");
  EXPECT_EQ(CoinsGained(), 0);
  // The ad closed early above did not count, so the first pass still reads 0 / 4.
  for (int watched = 0; watched < 4; ++watched) {
    EXPECT_THAT(game_.Look(), Shows(fmt::format("{} / 4", watched)));
    game_.TapButton("FreeCoinsButton");
    game_.TapButton("Collect");
    EXPECT_EQ(CoinsGained(), 20);
  }
  EXPECT_THAT(game_.Look(), AllOf(Shows("Out of ads!"), Shows("07h 59m"), Not(Offers("FreeCoinsButton"))));

  // A little under eight hours from just after 10:00 ends around 18:00, so 17:59 is still too
  // early and a minute more is enough.
  RestartAt("2026-12-20 17:59:00");
  game_.TapButton("StoreTab");
  EXPECT_THAT(game_.Look(), Shows("Out of ads!"));
  game_.Do("clock +60");
  game_.Wait(0.6);
  EXPECT_THAT(game_.Look(), AllOf(Shows("0 / 4"), Offers("FreeCoinsButton")));
}

TEST_F(RewardJourney, APackGrantsWhatItsCardShowsOnlyWhenItIsPaidFor) {
  Start();
  game_.TapButton("StoreTab");
  game_.TapButton("BuyMega");
  game_.TapButton("CancelPurchase");
  EXPECT_EQ(CoinsGained(), 0);
  EXPECT_THAT(game_.log.TakeErrors(), Contains(StartsWith("Purchase failed: ")));

  game_.TapButton("7.99 USD");
  game_.TapButton("ConfirmPurchase");
  EXPECT_EQ(CoinsGained(), 1500);
  EXPECT_THAT(game_.Look(), AllOf(Shows("1500"), Shows("x6"), Shows("x1600"), Shows("x7"), Shows("x4")));

  game_.Drag({270, 800}, {270, 200}, 0.2);
  game_.TapButton("BuyCoins6");
  game_.TapButton("ConfirmPurchase");
  game_.Wait(0.1);
  // 100 coins at the start, 1500 from the pack and 20000 from this purchase make 21600. The kill
  // has to wait until that is on disk.
  AwaitOnDisk("21600");
  game_.Kill();
  RestartAt("2026-12-20 10:30:00");
  EXPECT_EQ(CoinsGained(), 20000);
  for (const std::string name : {"Undo", "Shuffle", "Hint"}) EXPECT_EQ(game_.Saved("PowerUps/" + name), "7");
  EXPECT_EQ(game_.Saved("PowerUps/ExtraSlot"), "4");
}

TEST_F(RewardJourney, OfflineTheStoreSaysSoAndStartsNothing) {
  Start();
  game_.TapButton("StoreTab");
  game_.Do("network off");
  for (const char* button : {"FreeCoinsButton", "BuySuper"}) {
    game_.TapButton(button);
    AwaitWindows(game_, {"PowerUpStore", "NoInternet"});
    game_.TapButton("OkButton");
  }
  EXPECT_EQ(CoinsGained(), 0);
}

TEST_F(RewardJourney, RemindersArePendingOnlyWhileThePlayerIsAwayAndWantsThem) {
  Start();
  game_.Do("pause");
  // Today's 10:30 is too near.
  EXPECT_THAT(Reminders(), ElementsAre(Pair("evening_reminder", 7), Pair("morning_reminder", 6)));
  game_.Do("resume");
  EXPECT_THAT(Reminders(), IsEmpty());

  game_.TapButton("SettingsTab");
  game_.TapButton("NotificationsToggle");
  RestartAt("2026-12-20 10:30:00");
  game_.Do("pause");
  EXPECT_THAT(Reminders(), IsEmpty());
}

}  // namespace
