#include <gmock/gmock.h>

#include "../flowkit/story_sandbox.h"
#include "engine/animation/machines/animator.h"
#include "engine/ui/events/tap_guard.h"
#include "flowkit/say/say_dialog.h"
#include "flowkit/writer/writer.h"
#include "foundation/locator/glim.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "monetization/ads/tool_ads_manager.h"
#include "monetization/rating/rate_me_manager.h"
#include "monetization/rating/rate_me_ui.h"
#include "online/privacy/age_gate_numpad.h"
#include "online/privacy/gdpr_pop_up.h"
#include "shell/windows/menu_controller.h"
#include "support/clicks.h"
#include "support/looks.h"
#include "support/own_process.h"
#include "support/puzzle_at.h"
#include "support/regular.h"

// What opens by itself while the player is busy: it takes no tap until it can have been seen, and looks ready
// only once it takes one.
namespace {

using namespace testing;
using engine::Ref;
using engine::SceneObject;
using test::Frame;
using test::kMostFrames;
using test::Puzzle;

/// Whole is when it has finished opening. Then a player needs a moment to see it: a tap up to this long
/// after is refused, and one this long after is taken.
constexpr double kStillRefused = 0.55;
constexpr double kTaken = 0.7;

/// Something that opens by itself, and its control.
struct Opening {
  std::string name;
  std::function<std::unique_ptr<test::Sandbox>()> launch;
  /// Returns in the first frame that shows it.
  std::function<void(test::Sandbox&)> bring;
  /// Returns in the frame in which it has finished opening; for none, it is whole from its first frame.
  std::function<void(test::Sandbox&)> finish;
  /// Where its control is (anywhere for none), and the control: a part's name, or the words on a button.
  std::string holder;
  std::string control;
  /// What shows that a press would be taken: the control itself, unless this gives its sign.
  std::function<Ref<SceneObject>()> sign = nullptr;
  /// Whether the press was taken; by default, a button was clicked.
  std::function<bool()> taken = nullptr;
  /// When its control comes only later, whatever taps do: a press that is to be taken waits for it.
  std::function<bool()> offers = nullptr;
  /// The share of its width, about its middle, where what shows it lies, as the words of a wide label: the
  /// rest of it is bare, and would only water down how unlike two pictures of it are.
  float shownWidth = 1;

  /// The control, shown or not yet.
  Ref<SceneObject> Pressed() const { return test::Named(control, holder, engine::Inactive::Include); }

  /// Where what shows that a press is taken lies on the display.
  engine::Rect Area() const {
    const engine::Rect whole = test::DisplayAreaOf(*(sign ? sign() : Pressed()));
    const engine::Vec2 half(whole.width * shownWidth / 2, whole.height / 2);
    return engine::Rect::FromCorners(whole.Center() - half, whole.Center() + half);
  }

  friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }
};

std::unique_ptr<test::Sandbox> PuzzleAt5() { return test::PuzzleAt(5); }
std::unique_ptr<test::Sandbox> Story() { return std::make_unique<test::StorySandbox>(); }

/// Runs frames until that window has finished opening.
std::function<void(test::Sandbox&)> OpenWholly(std::string window) {
  return [window](test::Sandbox& game) {
    bool whole = false;
    const auto windows = VantorFramework::MenuController::Instance();
    const auto listener = game.Spawn(R"({"name": "Listener"})");
    windows->OnFinishShowWindow.Add(listener, [&] { whole = windows->IsWindowShowing(window); });
    game.RunFramesUntil([&] { return whole; });
    engine::Destroy(listener);
  };
}

/// Runs frames until the first state of the animator on that object has played through, or given way to
/// one that loops.
std::function<void(test::Sandbox&)> AnimateWholly(std::string object) {
  return [object](test::Sandbox& game) {
    game.RunFramesUntil([&] {
      const auto found = engine::FindObject(object);
      const auto animator = found ? found->GetComponent<engine::Animator>() : nullptr;
      return animator && (animator->CurrentState().loop || animator->CurrentState().normalizedTime >= 1);
    });
  };
}

/// The rating prompt, once it shows.
Ref<RateMeUI> RatingPrompt() {
  const auto popup = engine::FindComponent<RateMeUI>();
  return popup && popup->IsActiveAndEnabled() ? popup : nullptr;
}

void BringTheRatingPrompt(test::Sandbox& game) {
  game.RunFramesUntil([] { return bool(RatingPrompt()); });
}

void FinishTheRatingPrompt(test::Sandbox& game) {
  game.RunFramesUntil([] { return !RatingPrompt()->animating; });
}

/// A first launch, in Europe, from the maker's splash.
std::unique_ptr<test::Sandbox> FirstLaunch() {
  return std::make_unique<test::Sandbox>(test::SandboxOptions{.scene = ""});
}

/// The privacy notice of the first launch, once it shows.
Ref<SceneObject> TheNotice() { return test::Named("Portrait", "GDPRNotice(Clone)"); }

void BringTheNotice(test::Sandbox& game) {
  game.RunFramesUntil([] { return bool(TheNotice()); });
}

/// Accepts the notice once it takes the press; the keypad follows a second later.
void BringTheKeypad(test::Sandbox& game) {
  BringTheNotice(game);
  game.TapButton("Accept");
  game.RunFramesUntil([] { return bool(test::Named("AgeKeypad(Clone)")); });
}

Ref<Flowkit::Writer> TheSayDialogsWriter() {
  return engine::FindComponent<Flowkit::SayDialog>()->GetWriter();
}

std::vector<Opening> Openings() {
  return {
      {"Loss", PuzzleAt5, [](test::Sandbox& game) { Puzzle(game).LoseAtOnce(); }, OpenWholly("Lose"), "Lose",
       "ContinueButton"},
      {"Win", PuzzleAt5, [](test::Sandbox& game) { Puzzle(game).WinAtOnce(); }, OpenWholly("Win"), "Win",
       "NextButton", nullptr, nullptr,
       [] { return test::Named("NextButton", "Win", engine::Inactive::Include)->ActiveInHierarchy(); }},
      {"Tip", [] { return test::PuzzleAt(7); },
       [](test::Sandbox& game) {
         Puzzle(game).MakeTheUndoTipDue();
         game.RunFramesUntil([] { return PopUpsTutorial::IsActive(); });
       },
       AnimateWholly("UndoTip/DismissTip"), "UndoTip", "DismissTip",
       [] { return test::Named("DismissTip", "UndoTip")->GetComponent<engine::TapGuard>()->sign; },
       [] { return !PopUpsTutorial::IsActive(); }, nullptr, 0.4F},
      {"Interstitial", PuzzleAt5,
       [](test::Sandbox& game) {
         Glim::Ads()->ShowInterstitial({}, "PlayAgain");
         game.RunFramesUntil([] { return bool(test::Named("InterstitialAd(Clone)")); });
       },
       AnimateWholly("InterstitialAd(Clone)"), "InterstitialAd(Clone)", "LeaveAd"},
      {"RatingPromptAtLaunch", PuzzleAt5,
       [](test::Sandbox& game) {
         Glim::RateMe()->AskForReviewNow();
         BringTheRatingPrompt(game);
       },
       FinishTheRatingPrompt, "", "RemindMeLater"},
      {"RatingPromptOnReturn", PuzzleAt5,
       [](test::Sandbox& game) {
         game.Do("pause");
         game.Do("clock +7300");
         game.Do("resume");
         BringTheRatingPrompt(game);
       },
       FinishTheRatingPrompt, "", "RemindMeLater"},
      // The line is short, so that it waits for a press long before the dialog takes one.
      {"SayDialog", Story,
       [](test::Sandbox& game) {
         static_cast<test::StorySandbox&>(game).Tell(R"({"$type": "Say", "storyText": "Hello"})");
         game.RunFramesUntil([] { return bool(engine::FindComponent<Flowkit::SayDialog>()); });
       },
       [](test::Sandbox& game) {
         game.RunFramesUntil([] { return engine::FindComponent<Flowkit::SayDialog>()->IsWhole(); });
       },
       "", "Continue", [] { return test::Named("Next", "", engine::Inactive::Include); },
       [] { return !TheSayDialogsWriter()->IsWriting(); }},
      {"PrivacyNotice", FirstLaunch, BringTheNotice, AnimateWholly("GDPRNotice(Clone)/Portrait"),
       "GDPRNotice(Clone)", "Accept"},
      // Its press is told by the age it shows, as the notice's Accept that brought it was a click too.
      {"AgeKeypad", FirstLaunch, BringTheKeypad, AnimateWholly("AgeKeypad(Clone)"), "AgeKeypad(Clone)", "5",
       nullptr, [] { return engine::FindComponent<AgeGateNumpad>()->ageInt == 5; }},
      {"MenuOfChoices", Story,
       [](test::Sandbox& game) {
         static_cast<test::StorySandbox&>(game).Tell(R"({"$type": "Menu", "text": "Tea"})");
         game.RunFramesUntil([] { return bool(test::Named("Tea")); });
       },
       nullptr, "", "Tea"},
  };
}

auto NameOf(const Opening& opening) { return opening.name; }

// ---- Whether a tap goes through

/// The second tells whether the taps begin a frame after it is whole, so that between them the two runs
/// press at every frame.
class WhatOpensByItself : public TestWithParam<std::tuple<Opening, int>> {};

TEST_P(WhatOpensByItself, TakesNoTapUntilItCanHaveBeenSeen) {
  const auto& [opening, offset] = GetParam();
  const auto game = opening.launch();
  const test::Clicks clicks(*game);
  const std::function<bool()> taken = opening.taken ? opening.taken : [&] { return !clicks.names.empty(); };
  opening.bring(*game);
  if (opening.finish) opening.finish(*game);
  const double whole = engine::Time::UnscaledNow();
  game->RunFrames(offset);
  while (engine::Time::UnscaledNow() - whole < kStillRefused) {
    game->TapOn(*opening.Pressed());
    ASSERT_FALSE(taken()) << "taken " << engine::Time::UnscaledNow() - whole << " s after it was whole";
  }
  game->RunSeconds(whole + kTaken - engine::Time::UnscaledNow());
  if (opening.offers) game->RunFramesUntil(opening.offers);
  game->TapOn(*opening.Pressed());
  EXPECT_TRUE(taken()) << "refused " << engine::Time::UnscaledNow() - whole << " s after it was whole";
}

INSTANTIATE_TEST_SUITE_P(Openings, WhatOpensByItself, Combine(ValuesIn(Openings()), Values(0, 1)),
                         [](const auto& info) {
                           return NameOf(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param));
                         });

// ---- When it comes

// A tip waits for a pause in tapping: a finger that taps every 0.15 s where no tile moves never meets one,
// and it comes once the finger rests.
TEST(ATip, NeverComesUpUnderAFingerThatGoesOnTapping) {
  const auto game = std::make_unique<test::PuzzleRig>(7);
  Puzzle(*game).MakeTheUndoTipDue();
  for (int tap = 0; tap < 20; ++tap) {
    game->Tap({20, 650});  // beside the board: a tap that moves nothing
    game->RunFrames(7);    // with the tap's two, 0.15 s
    ASSERT_FALSE(PopUpsTutorial::IsActive()) << "up after " << tap + 1 << " taps";
  }
  game->RunSeconds(1.5);
  EXPECT_TRUE(PopUpsTutorial::IsActive()) << "it never came";
}

// A finger that taps the loading screen every 0.2 s, where the privacy notice's Accept comes, presses
// nothing on it for the while that a player needs to see it: it is still up 0.5 s after it came.
TEST(ThePrivacyNotice, StaysUpUnderAFingerThatTapsWhereItsAcceptComes) {
  const std::istringstream learnt = test::FromOwnProcess([](std::ostream& said) {
    const auto game = FirstLaunch();
    BringTheNotice(*game);
    const engine::Vec2 accept = test::Sandbox::MiddleOf(*test::Named("Accept", "GDPRNotice(Clone)"));
    said << accept.x << " " << accept.y;
  });
  std::istringstream where(learnt.str());
  engine::Vec2 accept;
  where >> accept.x >> accept.y;
  const auto game = FirstLaunch();
  double came = -1;
  double gone = -1;
  const auto watch = [&] {
    const double now = engine::Time::UnscaledNow();
    if (came < 0 && TheNotice()) came = now;
    if (came >= 0 && gone < 0 && !TheNotice()) gone = now;
  };
  for (int tap = 0; tap < 100 && gone < 0 && (came < 0 || engine::Time::UnscaledNow() - came < 0.5); ++tap) {
    game->Tap(accept);
    watch();
    for (int frame = 0; frame < 10; ++frame) {  // with the tap's two, 0.2 s
      game->RunFrames(1);
      watch();
    }
  }
  ASSERT_GE(came, 0) << "the notice never came";
  EXPECT_LT(gone, 0) << "accepted " << gone - came << " s after it came";
  EXPECT_EQ(game->Pref("HasShownGDPR"), std::nullopt);
}

// ---- How it looks while it holds

class ByItself : public TestWithParam<Opening> {};

/// Pictures of the frames from its first on the screen until the control takes a press; the last is of
/// that frame.
std::vector<Frame> FramesUntilItTakesAPress(test::Sandbox& game, const Opening& row) {
  return test::FramesUntil(game, [&] { return test::TakesPress(*row.Pressed()); });
}

/// The frames from its first on the screen, but for the leeway before it first takes a press, that look as
/// the control does at rest, 0.3 s after that, each with how unlike it they are. It plays in a process of
/// its own, so that the run that presses starts afresh.
std::string FramesLookingAtRest(const Opening& row) {
  const std::istringstream looked = test::FromOwnProcess([&](std::ostream& said) {
    const auto game = row.launch();
    row.bring(*game);
    const std::vector<Frame> frames = FramesUntilItTakesAPress(*game, row);
    ASSERT_TRUE(test::TakesPress(*row.Pressed()));
    game->RunSeconds(0.3);
    said << test::LookingAs(frames, Frame::Now(), row.Area());
  });
  return looked.str();
}

// From its first frame on the screen, a picture of each frame: it holds for a while, and on none of those
// frames may the control look as it does on the first frame that it takes a press, nor as it does at rest,
// but for the two frames just before. Then it takes one.
TEST_P(ByItself, LooksReadyOnlyOnceItTakesAPress) {
  const Opening& row = GetParam();
  EXPECT_EQ(FramesLookingAtRest(row), "") << "held frames that look as the control does at rest";
  const auto game = row.launch();
  test::Clicks clicks(*game);
  row.bring(*game);
  clicks.names.clear();
  const std::vector<Frame> frames = FramesUntilItTakesAPress(*game, row);
  ASSERT_TRUE(test::TakesPress(*row.Pressed())) << "it takes no press";
  const int live = int(frames.size()) - 1;
  ASSERT_GT(live, test::kLeeway) << "it took a press at once";
  EXPECT_EQ(test::LookingAs(frames, frames.back(), row.Area()), "")
      << "held frames that already look as frame " << live << " does, which takes the first press";
  game->TapOn(*row.Pressed());
  game->RunFrames(2);
  EXPECT_TRUE(row.taken ? row.taken() : !clicks.names.empty()) << "the press was refused";
}

INSTANTIATE_TEST_SUITE_P(Openings, ByItself, ValuesIn(Openings()),
                         [](const auto& info) { return NameOf(info.param); });

// What lay beneath the till's sheet takes no press for a moment after the sheet's Buy, and looks as it waits.
INSTANTIATE_TEST_SUITE_P(Closings, ByItself,
                         Values(Opening{"BeneathAClosedSheet", [] { return test::RegularOnTheMenu(5); },
                                        [](test::Sandbox& game) {
                                          game.TapButton("StoreTab");
                                          game.TapButton("BuyMega");
                                          game.TapButton("ConfirmPurchase");
                                        },
                                        nullptr, "", "BuyMega"}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
