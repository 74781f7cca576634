/*
 * Moves the clock, the launch count and saved preferences, and checks when the rating prompt
 * appears and what its buttons do. A Reviewer leaves and re-enters the game by pause and resume; a
 * prompt at launch is tested with a full boot. RateIt leads to the store, for a minor by way of a
 * warning, which is also tested alone.
 */
#include "monetization/customer.h"
#include "monetization/rating/out_app_message.h"
#include "monetization/rating/rate_me_manager.h"
#include "support/boot.h"
#include "support/journey.h"

namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;
using Keys = RateMeManager::KeysCollection;

struct Reviewer : test::Customer {
  using Customer::Customer;

  // Time away adds up over calls: 119 minutes and then 1 reach the two hours. The 1.2 seconds let
  // the popup appear before it is looked for.
  bool IsAskedOnReturnAfter(int minutes) {
    Do("pause");
    Do(fmt::format("clock +{}", minutes * 60));
    Do("resume");
    RunSeconds(1.2);
    return Sees("RateIt");
  }

  void Press(std::string_view button) {
    TapButton(button);
    RunSeconds(0.5);
  }
};

TEST(RatingPrompt, ComesAfterTwoHoursAndThenNeedsHoursAndLaunches) {
  Reviewer game;
  game.Start();
  EXPECT_FALSE(game.IsAskedOnReturnAfter(119));
  EXPECT_TRUE(game.IsAskedOnReturnAfter(1));
  game.Press("RemindMeLater");

  // Both conditions must hold: 359 minutes with 6 launches is too early, 360 with 5 is too few
  // launches, and 360 with 6 brings the prompt without further waiting.
  Preferences::SetInt(Keys::AppUsageCount, 6);
  EXPECT_FALSE(game.IsAskedOnReturnAfter(359));
  Preferences::SetInt(Keys::AppUsageCount, 5);
  EXPECT_FALSE(game.IsAskedOnReturnAfter(1));
  Preferences::SetInt(Keys::AppUsageCount, 6);
  EXPECT_TRUE(game.IsAskedOnReturnAfter(0));

  game.Press("DontShowAgain");
  Preferences::SetInt(Keys::AppUsageCount, 99);
  EXPECT_FALSE(game.IsAskedOnReturnAfter(9999));
}

TEST(RatingPrompt, GreetsALaunchTwoHoursAfterTheFirst) {
  test::Journey game;
  test::Boot(game, {.saved = {{"Tutorial/hasFinishedTutorial", "True"}}});
  EXPECT_THAT(game.Look().popups, IsEmpty());
  // Set ahead of Restart, so that the second launch begins at this time.
  game.options.arguments = {"--clock", "2026-12-20 12:05:00"};
  game.Restart();
  test::Boot(game);
  game.TapButton("RemindMeLater");
  EXPECT_EQ(game.Pref(Keys::ShowPromptAfter), "6");
}

TEST(RatingPrompt, VersionsAreComparedByTheirMajorAndMinorNumbers) {
  Reviewer game(30, {.settings = R"({"app.version": "1.4.7"})"});
  game.Start();
  // Against 1.4.7, the 11.4.7 rules out a plain text search, v1.4.0-b allows letters around the
  // numbers, and 1.4 without a third number does not match.
  const std::pair<const char*, bool> cases[] = {{"1.4.2", true},   {"v1.4.0-b", true}, {"1.5.0", false},
                                                {"11.4.7", false}, {"1.4", false},     {"", false}};
  for (const auto& [rated, same] : cases) {
    Preferences::SetString(Keys::LastVersionRated, rated);
    EXPECT_EQ(Glim::RateMe()->AreCurrentAndPreviousMayorVersionEquals(), same) << rated;
  }
}

TEST(RatingPrompt, NeitherDontAskAgainNorARatingOfThisVersionIsAskedAgain) {
  // The prompt comes just in the rows with dontShow 0 and a rated version outside 1.4.
  const std::tuple<const char*, int, bool> cases[] = {
      {"1.4.2", 1, false}, {"1.4.2", 0, false}, {"1.3.9", 1, false}, {"1.3.9", 0, true}, {"", 0, true}};
  for (const auto& [rated, dontShow, asked] : cases) {
    test::InOwnProcess([&] {
      Reviewer game(30, {.settings = R"({"app.version": "1.4.7"})"});
      Preferences::SetString(Keys::LastVersionRated, rated);
      Preferences::SetInt(Keys::DontShow, dontShow);
      Preferences::SetInt(Keys::AppUsageCount, 9);
      game.Start();
      EXPECT_EQ(game.IsAskedOnReturnAfter(120), asked) << rated << ", " << dontShow;
      EXPECT_EQ(Preferences::GetInt(Keys::DontShow), dontShow) << rated;
    });
  }
}

TEST(RatingPrompt, AReusedPopupOpensTheStoreOnce) {
  Reviewer game;
  game.Start();
  // The popup must come back after each closing. One URL after three rounds shows that closing and
  // postponing open nothing.
  for (const char* button : {"CloseButton", "RemindMeLater", "RateIt"}) {
    Glim::RateMe()->AskForReviewNow();
    game.RunSeconds(0.5);
    game.Press(button);
    EXPECT_THAT(game.Look().buttons, IsEmpty());
  }
  EXPECT_THAT(game.GetHost().OpenedUrls(), ElementsAre("market://details?id=org.puddlewhisk.game"));
}

TEST(RatingPrompt, AMinorIsWarnedFirstAndTheBackKeyClosesOnlyTheWarning) {
  Reviewer game(12);
  game.Start();
  Glim::RateMe()->AskForReviewNow();
  game.RunSeconds(0.5);
  game.Press("RateIt");
  EXPECT_FALSE(game.Sees("RateIt"));
  // Escape must leave the prompt beneath the warning open, or the second RateIt below could not be
  // tapped.
  game.Key(engine::Key::Escape);
  game.RunSeconds(0.5);
  EXPECT_THAT(game.GetHost().OpenedUrls(), IsEmpty());

  game.Press("RateIt");
  game.Press("GoOn");
  EXPECT_EQ(game.GetHost().OpenedUrls().size(), 1U);
  EXPECT_THAT(game.Look().buttons, IsEmpty());
}

TEST(LeaveTheAppMessage, ShowsTheGivenTextsAndOpensItsLinkBeforeCallingBack) {
  Reviewer game;
  game.Start();
  const auto warning = game.Spawn<OutAppMessage>(R"({"template": "Popups/OutAppMessage"})");
  std::vector<std::string> opened;
  // The callback copies the opened URLs at the moment it runs, so finding the link among them
  // proves the order.
  warning->SetMessage("Sure?", "https://a.example",
                      {&game.owner, [&] { opened = game.GetHost().OpenedUrls(); }}, "Link");
  game.RunSeconds(0.5);
  EXPECT_THAT(game.Look().texts, testing::IsSupersetOf({"Sure?", "Link"}));
  game.Press("GoOn");
  EXPECT_THAT(opened, ElementsAre("https://a.example"));
  EXPECT_FALSE(warning);
}

}  // namespace
