/*
 * Launches the game with chosen device settings, answers its first prompts through `test::Boot`,
 * and reads preferences and saved values back to see what a restart keeps. In the journeys,
 * `Restart` starts the same player's game again, so checks after it depend on what the launch
 * before left behind. Preferences and the save are read separately, through `Pref` and `Saved`.
 * The last test instead runs two sandboxes in turn in one process, to catch static state that
 * outlives a game.
 */
#include "support/boot.h"

#include <gmock/gmock.h>

#include "online/firebase/firebase_manager.h"
#include "support/journey.h"
#include "support/regular.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kFinished = "Tutorial/hasFinishedTutorial";
constexpr const char* kVersion = "User/CurrentVersion";
constexpr const char* kGems = "Currencies/Gems";

TEST(BootJourney, AFirstLaunchInEuropeAnswersEveryPromptAndKeepsTheAnswers) {
  test::Journey game({.settings = R"({"device.country": "ES", "app.version": "1.2"})"});
  game.Wait(0.5);
  EXPECT_THAT(game.Look().texts, Contains("Glimmerbark"));
  game.Wait(1);
  EXPECT_THAT(game.Look().texts, Contains("Puddlewhisk"));

  // The two texts above are looked for before this call, because it answers the prompts and takes
  // the game past them.
  EXPECT_THAT(test::Boot(game, {.age = 42}).texts, Not(Contains("Glimmerbark")));
  EXPECT_EQ(game.Pref("HasShownGDPR"), "1");
  EXPECT_EQ(game.Pref("PlayerAge"), "42");
  EXPECT_EQ(game.Pref("LocalConsent.PersonalisedAds"), "1");
  EXPECT_EQ(game.Pref("MySessions"), "2");
  EXPECT_EQ(game.Saved(kVersion), "1.2");
}

TEST(BootJourney, ProgressLastsOnlyOnceTheTutorialIsFinished) {
  test::Journey game;
  test::Boot(game);
  // A fresh save holds 15 gems, so reading back 77 or 15 tells a kept save from one begun again.
  game.Set(kGems, "77");
  game.Restart();
  test::Boot(game, {.age = 9});
  EXPECT_EQ(game.Saved(kGems), "15");
  EXPECT_EQ(game.Pref("PlayerAge"), "9");
  // Still 2, as after a first launch: the session count began again along with the gems. The
  // launch below, with the tutorial finished, brings it to 3.
  EXPECT_EQ(game.Pref("MySessions"), "2");

  game.Set(kGems, "77");
  game.Set(kFinished, "True");
  game.Restart();
  // Waits instead of calling `Boot`, since no prompt should come up; the age stays at the 9 given
  // before.
  game.Wait(5);
  EXPECT_EQ(game.Look().scene, "MainGame") << "Nothing is asked again";
  EXPECT_EQ(game.Saved(kGems), "77");
  EXPECT_EQ(game.Pref("PlayerAge"), "9");
  EXPECT_EQ(game.Pref("MySessions"), "3");
  EXPECT_EQ(game.Pref("UserType"), "EU");
}

TEST(BootJourney, AnUpdateFromBeforeTheOldestKeptVersionWipes) {
  test::Journey game({.settings = R"({"app.version": "0.4.9"})"});
  // The tutorial is saved as finished so that the loss of gems below comes from the version and
  // not from an unfinished tutorial.
  test::Boot(game, {.saved = {{kFinished, "True"}, {kGems, "77"}}});
  EXPECT_EQ(game.Saved(kGems), "77");
  EXPECT_EQ(game.Saved(kVersion), "0.4.9");

  game.options.settings = R"({"app.version": "1.2"})";
  game.Restart();
  test::Boot(game, {.age = 51});
  EXPECT_THAT(game.log.TakeInfos(), Contains(HasSubstr("Resetting game by game version")));
  EXPECT_EQ(game.Saved(kGems), "15");
  EXPECT_EQ(game.Saved(kFinished), "False");
  EXPECT_EQ(game.Saved(kVersion), "1.2");
  EXPECT_EQ(game.Pref("PlayerAge"), "51");
}

// ---- Games one after another in this process

// A game that was closed, on the way out or in the middle of a lesson, leaves the next one nothing of its
// own: its managers are made again, and the tutorial's progress is reported from the new game's steps.
TEST(ANewGame, BootsWholeAfterOneThatClosed) {
  {
    test::BootOptions options = test::Regular(3);
    options.saved["Tutorial/hasFinishedFurniTutorial"] = "False";
    options.saved["Currencies/Stars"] = "3";
    test::Sandbox last({.scene = ""});
    test::Boot(last, options);
    last.WaitUntil([](const drive::View& view) { return view.dialogue; });
    // The condition also acts: while a dialogue shows, it taps it on, and the wait ends once none
    // is left.
    last.WaitUntil([&](const drive::View& view) {
      if (view.dialogue) last.Tap({270, 300});
      return !view.dialogue;
    });
    // Without a step recorded here, the next game would have nothing to inherit, and the "0"
    // expected at the end would prove little.
    ASSERT_TRUE(FirebaseManager::lastFinishedTutorialStep->has_value()) << "the shop's lesson took no step";
    last.GetEngine().Close();
  }
  test::Sandbox next({.scene = ""});
  const drive::View view = test::Boot(next);
  EXPECT_THAT(next.log.TakeWarnings(), Each(Not(HasSubstr("already destroyed"))));
  EXPECT_THAT(view.windows, Contains("InGame")) << "a fresh save begins on its first level";
  // Takes out the events of the boot, so that the search below meets those that follow the
  // tutorial's end.
  next.Events();
  next.Set(kFinished, "True");
  const auto events = next.Events();
  const auto ftue = std::ranges::find(events, "FTUE", &test::AnalyticsEvent::name);
  ASSERT_NE(ftue, events.end()) << "finishing the tutorial was not reported";
  EXPECT_EQ(ftue->params.at("stepTutorial"), "0");
}

}  // namespace
