/*
 * Schedules notifications through NotificationManager and looks at what the local device service
 * holds or has shown. Whether one is scheduled depends on preferences read at the call, which the
 * settings row can change. The restart test passes its state on through a data folder alone, by
 * running the first session in a process of its own.
 */
#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "engine/ui/controls/toggle.h"
#include "online/notifications/notification_manager.h"
#include "services/notifications/local/local_notifications.h"
#include "support/analytics.h"

namespace {

using namespace testing;
using engine::Preferences;

services::LocalNotifications& Device() { return services::Get<services::LocalNotifications>(); }

engine::Ref<NotificationManager> SpawnManager(test::Sandbox& game) {
  return game.Spawn<NotificationManager>(R"({"NotificationManager": {}})");
}

TEST(Notifications, NeedAnAgeTheSwitchNoLockAndATimeAhead) {
  test::Sandbox game;
  const auto manager = SpawnManager(game);
  struct Case {
    std::map<std::string, int> preferences;
    int seconds;
    std::size_t scheduled;
  };
  // Ages 12 and 99 are accepted, while 100 and a missing age are not. A time in the past, the lock
  // or a switch at 0 each block an otherwise valid request; a switch that was never stored counts
  // as on.
  for (const Case& c : {Case{{}, 60, 0},
                        {{{"PlayerAge", 100}}, 60, 0},
                        {{{"PlayerAge", 99}}, 60, 1},
                        {{{"PlayerAge", 12}}, 60, 1},
                        {{{"PlayerAge", 30}}, -1, 0},
                        {{{"PlayerAge", 30}, {"NOTIFLOCK", 1}}, 60, 0},
                        {{{"PlayerAge", 30}, {"NotifcationsRegistered", 0}}, 60, 0}}) {
    // Preferences and schedule are both cleared, so that no case inherits a setting or is counted
    // with an earlier case's notification.
    Preferences::DeleteAll();
    manager->CancelNotifications();
    for (const auto& [key, value] : c.preferences) Preferences::SetInt(key, value);
    manager->CreateNotification(c.seconds, "Come back", "Cats", "channel");
    EXPECT_EQ(Device().Scheduled().size(), c.scheduled) << PrintToString(c.preferences);
  }
}

TEST(Notifications, SurviveARestartAndOnlyTheDailyOneRepeats) {
  const test::TemporaryFolder data;
  // Static state ends with this process, so the second session knows only what was written to the
  // folder.
  test::InOwnProcess([&] {
    test::Sandbox game({.dataFolder = data.Path()});
    const auto manager = SpawnManager(game);
    Preferences::SetInt("PlayerAge", 30);
    manager->RequestPermission();
    game.RunSeconds(2.1);
    EXPECT_THAT(game.log.TakeInfos(), Contains("Permission granted"));
    for (const char* channel : {"daily_notify", "daily_notify_2"}) {
      NotificationManager::RegisterNotifications(channel, channel, "Reminders");
      // The empty text is replaced by the stock line that both shown notifications are expected to
      // carry.
      manager->CreateNotification(engine::DateTime(2026, 12, 20, 18), "", "Cats", channel);
    }
    // Its channel was never registered, so it is missing from the two that are shown later.
    manager->CreateNotification(60, "Unseen", "Cats", "unregistered");
    game.Do("pause");
  });

  // Three days later at 9:00 the daily time of 18:00 has passed three times, yet just two
  // notifications were shown, so missed days are not made up one by one. The daily one is due next
  // at 18:00 the same day, and the other is no longer scheduled.
  test::Sandbox game({.dataFolder = data.Path(), .localTime = {2026, 12, 23, 9}});
  game.RunFrames();
  EXPECT_THAT(test::ServiceFileLines("notifications-shown.jsonl"),
              AllOf(SizeIs(2), Each(HasSubstr("ti tiri tiri ti ri... umh!"))));
  ASSERT_THAT(Device().Scheduled(), SizeIs(1));
  EXPECT_EQ(Device().Scheduled()[0].fireTime, engine::DateTime(2026, 12, 23, 18));
}

TEST(Notifications, TheSettingsRowShowsAndChangesTheSwitch) {
  test::Sandbox game;
  game.Spawn(R"({"template": "parts/event_system"})");
  const auto toggle = game.Spawn<engine::Toggle>(R"({"template": "parts/canvas", "children": [
    {"name": "Yes"}, {"name": "No"}, {"template": "privacy/notifications_row",
     "overrides": {"NotificationsToggle": {"ToggleNotifications": {"statusOn": "#Yes", "statusOff": "#No"}}}}]})");
  EXPECT_TRUE(toggle->IsOn());
  // The switch starts on without a stored value, so the first tap turns it off and writes "0", and
  // the second writes "1".
  for (const bool on : {false, true}) {
    game.TapButton("NotificationsToggle");
    EXPECT_EQ(game.Pref("NotifcationsRegistered"), on ? "1" : "0");
    // Only an active object is found by name, so the two lookups tell which of the labels is
    // showing.
    EXPECT_EQ(bool(engine::FindObject("Yes")), on);
    EXPECT_EQ(bool(engine::FindObject("No")), !on);
  }
}

}  // namespace
