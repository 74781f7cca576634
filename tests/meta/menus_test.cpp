/*
 * Checks what surrounds the levels: the main menu and its bar, settings, daily rewards, free coins
 * and reminders. Most tests boot the whole game through Start(), some with saved records, then tap
 * buttons or call the managers directly and read back windows, coins, saved values and the log.
 * Expected dates all follow from the fixed start time, so a change to that time changes them too.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "foundation/clock/n_time_manager.h"
#include "meta/daily_reward/daily_reward_container.h"
#include "meta/daily_reward/daily_reward_ui.h"
#include "meta/daily_reward/puddlewhisk_daily_reward_manager.h"
#include "meta/free_coins/free_coins_ad_controller.h"
#include "meta/menus/main_menu_ui.h"
#include "meta/menus/navigation_bar_controller.h"
#include "meta/menus/smooth_auto_scroll.h"
#include "meta/notifications/notifications_data.h"
#include "meta/notifications/puddlewhisk_notifications_manager.h"
#include "services/notifications/local/local_notifications.h"
#include "support/analytics.h"
#include "support/regular.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using engine::DateTime;
using Glimmerbark::TimeManager::NTimeManager;
using test::Offers;
using Daily = PuddlewhiskDailyRewardManager;
using Reminders = PuddlewhiskNotificationsManager;

/// The shipped game on its main menu, on Sunday 20 December 2026 at 10:00.
class Menus : public Test {
 protected:
  // The records must be in place before the boot, which is why the constructor does not boot.
  // insert() keeps what Regular() already has under the same key.
  void Start(const std::map<std::string, std::string>& saved = {}) {
    test::BootOptions options = test::Regular();
    options.saved.insert(saved.begin(), saved.end());
    test::Boot(game_, options);
  }

  test::Sandbox game_{{.scene = ""}};
};

TEST_F(Menus, ViewModeTradesTheMenuAndTheBarForAWayBack) {
  Start();
  const auto menu = engine::FindComponent<MainMenuUI>();
  menu->SwitchToViewMode();
  game_.Wait(0.5);
  EXPECT_THAT(game_.Look(), Not(AnyOf(Offers("PlayButton"), Offers("CoinsButton"), Offers("HomeTab"))));
  EXPECT_THAT(test::EventNames(game_), Contains("ClickWorldObjectStore"));
  game_.TapButton("ReturnButton");
  EXPECT_THAT(game_.Look(), AllOf(Offers("PlayButton"), Offers("HomeTab"), Not(Offers("ReturnButton"))));

  // The second way out of view mode: the store opens straight from it, and the bar has to come
  // back with it.
  menu->SwitchToViewMode();
  menu->OpenStoreFromViewMode();
  EXPECT_THAT(test::AwaitWindows(game_, {"PowerUpStore"}), Offers("HomeTab"));

  // A tab without a window is reported in the log and nothing more.
  NavigationBarController::Instance->OnClickNavigationTab("Attic");
  EXPECT_THAT(game_.log.TakeErrors(), ElementsAre("No window mapped for tab 'Attic'."));
}

TEST_F(Menus, AChildIsAskedBeforeSupportOpensTheMail) {
  test::BootOptions child = test::Regular();
  child.age = 9;
  test::Boot(game_, child);
  game_.TapButton("SettingsTab");
  game_.TapButton("SupportButton");
  // The first tap may only bring up the question; the address opens after GoOn.
  EXPECT_THAT(game_.GetHost().OpenedUrls(), IsEmpty());
  game_.TapButton("GoOn");
  game_.Wait(0.5);
  EXPECT_THAT(game_.GetHost().OpenedUrls(), ElementsAre(StartsWith("mailto:families")));
}

TEST_F(Menus, TheCreditsRollUntilTouchedAndThenWaitThreeSeconds) {
  Start();
  game_.TapButton("SettingsTab");
  game_.TapButton("CreditsButton");
  game_.Wait(2);
  const auto list = engine::FindComponent<SmoothAutoScroll>()->scrollRect;
  game_.Tap({270, 500});
  const float stoppedAt = list->VerticalNormalizedPosition();
  // The position runs down to 0 at the end of the list. Below 0.95 shows that it had rolled, and
  // above 0.7 that the touch stopped it early.
  EXPECT_THAT(stoppedAt, AllOf(Gt(0.7F), Lt(0.95F)));
  // Just inside the three seconds of rest, so the list must not have moved yet.
  game_.Wait(2.8);
  EXPECT_NEAR(list->VerticalNormalizedPosition(), stoppedAt, 0.001);
  game_.Wait(10);
  EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 0.001);
}

TEST_F(Menus, TheDailyCardsFollowTheCycleAndItStartsAgainAfterTheLastDay) {
  Start();
  using enum DailyRewardTesterStates::RewardState;
  const auto states = [] {
    return std::vector{DailyRewardUI::GetRewardState(1), DailyRewardUI::GetRewardState(2),
                       DailyRewardUI::GetRewardState(3)};
  };
  // Days count from zero here. Two test claims pass days 0 and 1, so day 2 is selected and this is
  // its card: 300 by 540 while selected, 196 by 290 once claimed.
  const auto card = engine::FindComponent<DailyRewardUI>()->RewardContainers[2];
  Daily::Instance()->ClaimRewardTest();
  Daily::Instance()->ClaimRewardTest();
  EXPECT_THAT(states(), ElementsAre(Claimed, Selected, NextDayReward));
  EXPECT_EQ(card->GetRectTransform()->SizeDelta(), engine::Vec2(300, 540));
  EXPECT_FALSE(card->DisabledMask->ActiveSelf());

  // A real claim marks the day but does not move on to the next, which waits for the refresh at
  // midnight.
  Daily::Instance()->ClaimDailyReward("");
  EXPECT_THAT(states(), ElementsAre(Claimed, Claimed, NextDayReward));
  EXPECT_EQ(card->GetRectTransform()->SizeDelta(), engine::Vec2(196, 290));
  EXPECT_EQ(Daily::Instance()->GetDailyRewardsSaveData().NextDailyRewardRefreshDate, "12/21/2026 00:00:00");

  // Day 2 is still the current one, so five test claims pass days 2 to 6 and wrap round to 0.
  for (int day = 2; day < 7; ++day) Daily::Instance()->ClaimRewardTest();
  EXPECT_EQ(Daily::Instance()->GetDailyRewardsSaveData().CurrentDay, 0);
}

TEST_F(Menus, ADayIsPaidOnceHoweverItIsClaimed) {
  Start();
  const int before = test::SettledCoins(game_);
  // Three claims and a tap on Collect must add the plain amount of day 0 once, neither doubled nor
  // repeated.
  Daily::Instance()->ClaimDoubleReward("");
  Daily::Instance()->ClaimDailyReward("");
  Daily::Instance()->ClaimDailyReward("");
  game_.TapButton("Collect");
  EXPECT_EQ(test::SettledCoins(game_) - before,
            Daily::Instance()->GetDailyRewardsSaveData().RewardsForTheWeek[0].Amount);
}

TEST_F(Menus, GemsAndItemDaysShowAndPayWhatTheyAre) {
  // The empty entries fill the week up to seven days, so that only the first two differ in kind.
  Start(
      {{"DailyRewards/DailyRewardsData",
        R"({"CurrentDay": 0, "NextDailyRewardRefreshDate": "12/20/2026 00:00:00",)"
        R"("RewardsForTheWeek": [{"RewardType": "Gems", "Amount": 3}, {"RewardType": "Item", "Amount": 9}, {}, {}, {}, {}, {}]})"}});
  game_.TapButton("DailyRewardButton");
  const auto& cards = engine::FindComponent<DailyRewardUI>()->RewardContainers;
  EXPECT_EQ(cards[0]->IconImage->sprite, cards[0]->GemSprite);
  // An item shows no amount, even though its record says 9.
  EXPECT_FALSE(cards[1]->AmountContainer->ActiveSelf());
  game_.TapButton("ClaimButton");
  // The gems of the day are paid as gems, and the coins stay at 100.
  EXPECT_EQ(test::SettledCoins(game_), 100);
  EXPECT_EQ(game_.Saved("Currencies/Gems"), "18");
}

TEST_F(Menus, DamagedRecordsStillGiveRewards) {
  // The day lies outside the week, the list of rewards is empty and neither date can be read. The
  // claim must still pay, while the four saved ads are not kept.
  Start({{"DailyRewards/DailyRewardsData",
          R"({"CurrentDay": 12, "RewardsForTheWeek": [], "NextDailyRewardRefreshDate": "soon"})"},
         {"ADS/FreeCoinsAD", R"({"remainingAds": 4, "dateToRefreshAds": "soon"})"}});
  game_.TapButton("DailyRewardButton");
  game_.TapButton("ClaimButton");
  EXPECT_GE(test::SettledCoins(game_), 120);
  EXPECT_EQ(FreeCoinsADController::Instance->GetRemainingAds(), 0);
}

TEST_F(Menus, FreeCoinsRefillByTheGameClock) {
  Start();
  // Refills come at 06:00 and 18:00. One minute before 18:00 the same evening counts, but at 18:00
  // sharp it is already the next morning. At 02:00 the date is 06:00 of the following day, 28
  // hours on.
  const std::pair<DateTime, const char*> cases[] = {
      {{2026, 12, 20, 17, 59}, "2026-12-20 18:00:00.0000000"},
      {{2026, 12, 20, 18, 0}, "2026-12-21 06:00:00.0000000"},
      {{2026, 12, 21, 2, 0}, "2026-12-22 06:00:00.0000000"},
      {{2026, 12, 25, 6, 0}, "2026-12-25 18:00:00.0000000"},
  };
  for (const auto& [now, refill] : cases) {
    // The argument is a difference from the engine's clock, which itself stays put, so the cases
    // do not add up.
    NTimeManager::OverwriteCurrentTime(now - DateTime::Now());
    FreeCoinsADController::Instance->ResetAds();
    EXPECT_THAT(*game_.Saved("ADS/FreeCoinsAD"), HasSubstr(refill));
  }
}

// Needs no boot, since the times are worked out by a static function from the clock alone.
TEST_F(Menus, AReminderIsLeftOutWhenItIsPastOrTooNear) {
  const auto dropped = [this] {
    return std::ranges::count_if(game_.log.TakeInfos(), Matches(HasSubstr("descartada")));
  };
  EXPECT_THAT(Reminders::GetNotificationTimes(19, 0, 2, 5),
              ElementsAre(DateTime(2026, 12, 20, 19), DateTime(2026, 12, 21, 19)));
  // At 10:00 today's 9:30 is past, so of the two days only tomorrow is left, and no log line tells
  // of it.
  EXPECT_THAT(Reminders::GetNotificationTimes(9, 30, 2, 5), ElementsAre(DateTime(2026, 12, 21, 9, 30)));
  EXPECT_EQ(dropped(), 0);
  // 13:30 is only 3.5 hours away, less than the 5 asked for, so today is dropped, this time with a
  // line in the log.
  EXPECT_THAT(Reminders::GetNotificationTimes(13, 30, 2, 5), ElementsAre(DateTime(2026, 12, 21, 13, 30)));
  EXPECT_EQ(dropped(), 1);
}

TEST_F(Menus, TheWeeklyAndTheReturnReminderCanBeScheduled) {
  Start();
  const auto reminders = engine::FindComponent<Reminders>();
  reminders->SetWeeklySeasonalNotification();
  reminders->SetReturnToGameNotification();
  using services::Notification;
  // The list must hold exactly these two: the coming Wednesday at midnight, and four hours from
  // now.
  EXPECT_THAT(services::Get<services::LocalNotifications>().Scheduled(),
              UnorderedElementsAre(AllOf(Field(&Notification::fireTime, DateTime(2026, 12, 23)),
                                         Field(&Notification::channelId, "daily_notify")),
                                   AllOf(Field(&Notification::fireTime, DateTime::Now().AddHours(4)),
                                         Field(&Notification::title, "Nap time is over"))));

  // 259200 seconds are three days. It is then past midnight on the 23rd, so the next weekly
  // reminder falls on the 30th.
  game_.Do("clock +259200");  // To that Wednesday.
  EXPECT_EQ(reminders->RemainingWeeklyTimeNotification(), DateTime(2026, 12, 30));

  // With no messages left, the caller gets an empty one and the log an error, instead of a pick
  // from an empty list.
  reminders->HourlyNotificationData->NotificationMessageData.clear();
  EXPECT_EQ(reminders->HourlyNotificationData->GetRandomMessage().Title, "");
  EXPECT_THAT(game_.log.TakeErrors(), ElementsAre("No notification messages found in Return"));
}

// A world that ended inside a level, with the bar put away, leaves the next one free to show it, also before
// its menu says so.
TEST(NavigationBar, IsAllowedAgainInTheWorldAfterALevel) {
  {
    // The braces end this sandbox before the next one is made; the flag is static and would
    // otherwise carry over.
    const test::Sandbox last;
    NavigationBarController::SetCanShowNavigationBar(false);
  }
  const test::Sandbox next;
  EXPECT_TRUE(NavigationBarController::CanShowNavigationBar());
}

}  // namespace
