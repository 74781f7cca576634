/*
 * Runs the sample components against real managers and checks that each reaches its service: the
 * timer, ads and popups, notifications, localization, windows, animation and cheats. Most tests
 * boot to the menu first, some use a plain sandbox or the puzzle rig. Components are spawned from
 * JSON, their methods are called directly, and the result is read from the screen, the save or the
 * log. Reading the log also empties it, so the exact lists expected here depend on when it was
 * last taken.
 */
#include "../../puzzle/puzzle_rig.h"
#include "engine/animation/machines/animator.h"
#include "engine/preferences/preferences.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "foundation/http/reward_response.h"
#include "foundation/locator/glim.h"
#include "monetization/ads/tool_ads_manager.h"
#include "qa/cheats/test_cheat_component.h"
#include "qa/samples/localization_sample.h"
#include "qa/samples/managers_sample.h"
#include "qa/samples/scene_samples.h"
#include "qa/samples/test_save_manager.h"
#include "qa/samples/time_sample.h"
#include "services/notifications/local/local_notifications.h"
#include "shell/localization/localization.h"
#include "shell/windows/menu_controller.h"
#include "support/regular.h"

namespace {

using namespace testing;

// Starts with no scene and then boots with the regular save, so that the tests begin where a
// normal start of the game ends.
struct OnTheMenu : test::Sandbox {
  OnTheMenu() : Sandbox({.scene = ""}) { test::Boot(*this, test::Regular()); }
};

TEST(Samples, TheTimerOutlastsARestart) {
  const test::TemporaryFolder data;
  const char* sample =
      R"({"Glim": {"timeManager": "#"}, "NTimeManager": {}, "Label": {}, "rect": {}, "TimeTest": {"feedback": "#"}})";
  // The first game runs in a process of its own, so the data folder is all that the second game
  // can learn the timer from.
  test::InOwnProcess([&] {
    test::Sandbox game({.dataFolder = data.Path()});
    game.Spawn<TimeTest>(sample)->SetTimer();
    // The game is paused before its process ends, as a device would do with an app that is about
    // to be closed.
    game.Do("pause");
  });
  test::Sandbox game({.dataFolder = data.Path()});
  const auto timer = game.Spawn<TimeTest>(sample);
  // The timer must neither be up at once nor start anew without end: nothing shows after 3
  // seconds, and after 5.5 in total the time is up. Its preference is then removed.
  game.RunSeconds(3);
  EXPECT_EQ(timer->feedback->text, "");
  game.RunSeconds(2.5);
  EXPECT_EQ(timer->feedback->text, "Time Up");
  EXPECT_FALSE(game.Pref("TIME_MANAGER_TEST"));
}

TEST(Samples, TheManagersSampleFollowsTheAdsAndStacksItsPopups) {
  OnTheMenu game;
  const auto sample = game.Spawn<ManagersTest>(
      R"({"rect": {}, "Button": {}, "Label": {}, "ManagersTest": {"videoAdButton": "#", "videoAdTitle": "#"}})");
  game.RunFrames(2);
  Glim::Ads()->onVideoAdAvaible.Invoke(true);
  // A disabled sample must stop listening. The event that follows says false, yet the button stays
  // usable and the title still says True.
  sample->SetEnabled(false);
  Glim::Ads()->onVideoAdAvaible.Invoke(false);
  EXPECT_TRUE(sample->videoAdButton->interactable);
  EXPECT_EQ(sample->videoAdTitle->text, "Reward Avaible : True");

  sample->OpenConfirmAlert();
  // The popups are stacked, so each button is reachable in this order, and a second passes before
  // each tap to let the popup settle.
  for (const char* button : {"Yes", "OK", "Buuu"}) {
    game.Wait(1);
    game.TapButton(button);
  }
  game.Wait(1);
  EXPECT_THAT(game.Look().popups, IsEmpty());
  EXPECT_THAT(game.log.TakeInfos(), Contains("Modal on Open"));
}

TEST(Samples, TheManagersSampleReachesTheNotificationsTheStoreCountryAndTheRewardReply) {
  OnTheMenu game;
  const auto sample = game.Spawn<ManagersTest>(R"({"ManagersTest": {}})");
  game.RunFrames(2);
  engine::Preferences::SetInt("PlayerAge", 30);
  auto& device = services::Get<services::LocalNotifications>();
  // Booting may have scheduled notifications of its own, so the test compares with this count
  // instead of expecting exactly one.
  const std::size_t before = device.Scheduled().size();
  sample->CallNotification();
  // An assertion, because reading the last entry of an empty list below would be undefined
  // behaviour.
  ASSERT_EQ(device.Scheduled().size(), before + 1);
  const auto& scheduled = device.Scheduled().back();
  EXPECT_EQ(scheduled.channelId, "daily_notify");
  EXPECT_EQ(scheduled.text, "Custom Notification 01");

  sample->GetCountry();
  game.Wait(1);
  EXPECT_THAT(game.Look().texts, IsSupersetOf({"Pais", "USA"}));
  game.TapButton("No");
  game.Wait(1);
  EXPECT_THAT(game.Look().popups, IsEmpty());

  Glimmerbark::Http::RewardResponse reply;
  reply.bundles = {{.reply = "Enjoy", .quantity = 2, .reward_name = "Coins"}};
  // Discards what was logged so far, so that the three lines of the reply can be matched exactly.
  game.log.TakeInfos();
  sample->OnPasswordSuccess(reply);
  EXPECT_THAT(game.log.TakeInfos(), ElementsAre("Success : Coins", "Quantity : 2", "Message : Enjoy"));
}

TEST(Samples, TheSmallOnesReachTheirServices) {
  OnTheMenu game;
  game.Spawn(R"({"TestSaveManager": {}})");
  game.RunFrames(2);
  EXPECT_EQ(game.Saved("User/Name"), "John");
  EXPECT_THAT(game.log.TakeInfos(), Contains("Remaking File"));

  const auto languages = game.Spawn<LocalizationTest>(R"({"LocalizationTest": {}})");
  languages->ChangeToSpanish();
  languages->ChangeToKorean();
  EXPECT_EQ(Lexiwell::Localization::Instance()->SelectedLanguage(), 1);

  const auto windows = game.Spawn<WindowTest>(
      R"({"template": "parts/canvas", "Canvas": {"sortingOrder": 60}, "WindowTest": {}})");
  // The sample makes a button for each window it is given, named after the window's ID: Credits
  // gives MenuButtonExampleCredits.
  windows->Initialize({VantorFramework::MenuController::Instance()->GetWindowByID("Credits")});
  game.TapButton("MenuButtonExampleCredits");
  test::AwaitWindows(game, {"Credits"});
}

TEST(Samples, TheAnimationButtonMakesTheCookSmile) {
  test::PuzzleRig game;
  // This component has no button assigned and must log the one error expected below. The next one
  // refers to its button and must stay silent.
  game.Spawn(R"({"TestAnimationButton": {}})");
  const auto button =
      game.Spawn<engine::Button>(R"({"rect": {}, "Button": {}, "TestAnimationButton": {"uiButton": "#"}})");
  game.RunFrames(2);
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre("No se ha asignado el botón de UI en el Inspector."));
  const auto cook = engine::FindObject("Cook")->GetComponent<engine::Animator>();
  const auto head = [&] { return std::string(cook->CurrentState(cook->LayerIndex("HeadLayer")).name); };
  // Makes sure that the cook is not smiling yet, or the check after the click would prove nothing.
  EXPECT_NE(head(), "Delight");
  button->Click();
  game.RunFrames(2);
  EXPECT_EQ(head(), "Delight") << "the clip that the cook's alias Happy names";
}

TEST(Samples, TheCheatComponentExportsTheListingAndRunsItsFourthMethod) {
  test::Sandbox game;
  const auto component = game.Spawn<TestCheatComponent>(R"({"TestCheatComponent": {}})");
  component->GetMethodsInfo();
  EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("\"OpenCheatsPopup\"")));
  // Index 3 is the fourth slot, the one that InvokeMethod runs. Putting the last listed method
  // there decides which one is called.
  component->methodsInfo[3] = component->methodsInfo.back();
  component->InvokeMethod();
  // The middle entry comes from the invoked method itself and shows the arguments it was given,
  // 130 and the text.
  EXPECT_THAT(game.log.TakeErrors(),
              ElementsAre(_, "AAA with parameters int: 130, string: Hola prro", HasSubstr("214341")));
}

}  // namespace
