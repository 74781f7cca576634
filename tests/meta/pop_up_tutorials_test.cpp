#include "../puzzle/puzzle_rig.h"
#include "engine/physics/raycast.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas_space.h"
#include "meta/pop_up_tutorials/pop_up_tutorial_button.h"
#include "meta/pop_up_tutorials/pop_ups_tutorial.h"
#include "puzzle/power_ups/power_up_controller.h"
#include "support/analytics.h"
#include "support/tips.h"

namespace {

using namespace testing;

class PopUpTutorials : public Test {
 protected:
  /// As if the level were starting for a player who has yet to see these.
  void Arm(std::initializer_list<std::string> names) {
    for (const std::string& name : names) game_.Set("Tutorial/hasSeen" + name + "PopUp", "False");
    engine::FindComponent<PopUpsTutorial>()->InitTutorials();
  }

  bool ShowsTip() { return test::ShowsTip(game_.Look()); }

  test::PuzzleRig game_{7};
};

// A tip whose moment comes while the player is tapping waits for a pause, so each of those taps takes its
// tile; once it opens it holds the board still, and only a tap after it can have been read dismisses it.
TEST_F(PopUpTutorials, OneWaitsForAPauseInTheTappingThenHoldsTheGameStill) {
  game_.LayRow("ABCABC");
  Arm({"Undo", "Hint"});
  Arm({});
  game_.TapRow({0, 1, 2}, 0.3);
  EXPECT_EQ(game_.DockLetters(), "ABC");
  EXPECT_FALSE(ShowsTip());
  game_.RunSeconds(0.5);
  EXPECT_TRUE(ShowsTip());
  EXPECT_THAT(game_.Look().buttons, Not(Contains(Field(&drive::ButtonView::name, "DismissTip"))));
  EXPECT_FALSE(VantorCustom_PUController::UsePowerUp(PUType::Shuffle));
  game_.Key(engine::Key::Escape);
  game_.RunSeconds(3);
  EXPECT_TRUE(ShowsTip());
  game_.TapRow({3});
  EXPECT_FALSE(ShowsTip());
  EXPECT_EQ(game_.DockLetters(), "ABC");
  EXPECT_THAT(test::EventNames(game_), Contains(EndsWith("PopUpTutorialComplete")).Times(1));
  EXPECT_EQ(game_.Saved("Tutorial/hasSeenHintPopUp"), "False");
  game_.TapRow({3});
  EXPECT_EQ(game_.DockLetters(), "AABC");
  EXPECT_THAT(game_.Look().windows, ElementsAre("InGame"));
}

// From its first frame the card takes every tap, so that none reaches the tile behind it, and none dismisses
// it before it can have been read: it is whole 0.35 s after it first shows, and takes a tap 0.6 s after that.
TEST_F(PopUpTutorials, FromItsFirstFrameItSwallowsTheTapsOnItsCard) {
  game_.Lay({test::Rows(8, "ABCABC"), {"....."}});
  Arm({"Undo"});
  game_.TapTile(game_.TileAt(0, 7));
  for (int frame = 0; frame < 120 && !PopUpsTutorial::IsActive(); ++frame) game_.RunFrames(1);
  ASSERT_TRUE(PopUpsTutorial::IsActive());
  const double shown = engine::Time::UnscaledNow();
  const auto card = engine::FindComponent<PopUpTutorialButton>()->DescriptionObject;
  const engine::Vec2 middle = engine::ScreenCenterOf(*card->GetComponent<engine::RectTransform>());
  ASSERT_TRUE(engine::Raycast(engine::Camera::Main()->ScreenPointToRay(middle))) << "no tile under the card";
  while (engine::Time::UnscaledNow() - shown < 0.35 + 0.55) game_.Tap(engine::Screen::ToDisplay(middle));
  EXPECT_EQ(game_.DockLetters(), "A");
  EXPECT_TRUE(ShowsTip());
  game_.RunSeconds(shown + 0.35 + 0.7 - engine::Time::UnscaledNow());
  game_.Tap(engine::Screen::ToDisplay(middle));
  game_.RunSeconds(0.2);
  EXPECT_FALSE(ShowsTip());
  EXPECT_EQ(game_.DockLetters(), "A");
}

TEST_F(PopUpTutorials, NoneOpensOverAPauseOrFromAnEarlierStart) {
  Arm({"Hint"});
  game_.RunSeconds(1.5);
  Arm({});
  game_.RunSeconds(1);
  EXPECT_FALSE(ShowsTip());
  game_.TapButton("PauseButton");
  game_.RunSeconds(2);
  EXPECT_THAT(game_.Look().windows, ElementsAre("Pause"));
  EXPECT_FALSE(PopUpsTutorial::IsActive());
}

// A tip whose moment comes as the last tiles fly waits for them, and the win that they bring drops it.
TEST_F(PopUpTutorials, NoneOpensOverAWinThatWasAlreadyComing) {
  game_.LayRow("AAA");
  game_.TapRow({0, 1});
  Arm({"Undo"});
  game_.TapRow({2}, 0.1);
  for (int frame = 0; frame < 90; ++frame) {
    game_.RunFrames(1);
    ASSERT_FALSE(PopUpsTutorial::IsActive()) << "frame " << frame;
  }
  game_.TapButton("NextButton");
  EXPECT_FALSE(PopUpsTutorial::IsActive());
  EXPECT_EQ(game_.Saved("Tutorial/hasSeenUndoPopUp"), "False");
}

/// Whether the almost-full tip is up, with its words.
bool ShowsTheTrayTip(test::PuzzleRig& game) {
  return PopUpsTutorial::IsActive() && std::ranges::any_of(game.Look().texts, [](const std::string& text) {
           return text.find("filling up") != std::string::npos;
         });
}

/// Counts, as frames run, the longest run of them in which the tray was past its warning of two free slots.
class PastTheWarning {
 public:
  void Frame() {
    run_ = test::PuzzleRig::Dock().GetSlotsAvailable() <= 2 ? run_ + 1 : 0;
    longest_ = std::max(longest_, run_);
  }
  /// Long enough for the tip's moment, which comes 0.4 s after a tile.
  bool LastedForTheTip() const { return longest_ > 24; }

 private:
  int run_ = 0;
  int longest_ = 0;
};

/// Taps on the first row, each followed by that many frames, all counted: less than half a second is no rest.
void Burst(test::PuzzleRig& game, std::initializer_list<int> columns, PastTheWarning& past, int frames = 6) {
  for (const int x : columns) {
    game.TapTile(test::PuzzleRig::TileAt(x));
    for (int frame = 0; frame < frames; ++frame, past.Frame()) game.RunFrames(1);
  }
}

// The warning of a tray that fills is asked again as it is about to show: a burst that takes the tray past
// it, then makes a triple that leaves it at four of seven before the player rests, does not bring it; it
// comes, later, once the tray really fills.
TEST_F(PopUpTutorials, TheTrayTipThatNoLongerHoldsWaitsForTheTrayToFill) {
  game_.LayRow("AABCDAEFGH");
  Arm({"AlmostFull"});
  PastTheWarning past;
  Burst(game_, {0, 1, 2, 3}, past);
  Burst(game_, {4}, past, 27);
  Burst(game_, {5, 6}, past);
  ASSERT_TRUE(past.LastedForTheTip()) << "the tray was not past the warning for the tip's moment";
  for (int frame = 0; frame < 120; ++frame) {
    game_.RunFrames(1);
    ASSERT_FALSE(PopUpsTutorial::IsActive())
        << "frame " << frame << " after the burst, with the tray at " << test::PuzzleRig::DockLetters();
  }
  EXPECT_EQ(test::PuzzleRig::DockLetters(), "BCDE");
  EXPECT_EQ(game_.Saved("Tutorial/hasSeenAlmostFullPopUp"), "False");
  game_.TapRow({7}, 0);
  SCOPED_TRACE("the tip, once the tray has really filled");
  game_.RunFramesUntil([this] { return ShowsTheTrayTip(game_); }, 120);
  EXPECT_EQ(test::PuzzleRig::DockLetters(), "BCDEF");
}

// The same burst without its triple leaves the tray past the warning, and the tip comes as the player rests.
TEST_F(PopUpTutorials, TheTrayTipThatStillHoldsShowsAfterTheBurst) {
  game_.LayRow("AABCDAEFGH");
  Arm({"AlmostFull"});
  PastTheWarning past;
  Burst(game_, {0, 2, 3, 4}, past);
  Burst(game_, {6}, past, 27);
  ASSERT_TRUE(past.LastedForTheTip());
  EXPECT_FALSE(PopUpsTutorial::IsActive()) << "it came under the tapping finger";
  SCOPED_TRACE("the tip, as the player rests");
  game_.RunFramesUntil([this] { return ShowsTheTrayTip(game_); }, 120);
  EXPECT_EQ(test::PuzzleRig::DockLetters(), "ABCDE");
}

}  // namespace
