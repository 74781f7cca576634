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

// The tap that follows the one which brings a tip still takes its tile: the tip takes none until it has
// opened, and its card lets taps through until it shows.
TEST_F(PopUpTutorials, OneShowsAtATimeAndHoldsTheGameStillOnceItHasOpened) {
  game_.LayRow("ABCABC");
  Arm({"Undo", "Hint"});
  Arm({});
  game_.TapRow({0, 1}, 0.1);
  EXPECT_EQ(game_.DockLetters(), "AB");
  EXPECT_TRUE(ShowsTip());
  EXPECT_THAT(game_.Look().buttons, Not(Contains(Field(&drive::ButtonView::name, "DismissTip"))));
  EXPECT_FALSE(VantorCustom_PUController::UsePowerUp(PUType::Shuffle));
  game_.Key(engine::Key::Escape);
  game_.RunSeconds(3);
  EXPECT_TRUE(ShowsTip());
  game_.TapRow({2});
  EXPECT_FALSE(ShowsTip());
  EXPECT_EQ(game_.DockLetters(), "AB");
  EXPECT_THAT(test::EventNames(game_), Contains(EndsWith("PopUpTutorialComplete")).Times(1));
  EXPECT_EQ(game_.Saved("Tutorial/hasSeenHintPopUp"), "False");
  game_.TapRow({2});
  EXPECT_EQ(game_.DockLetters(), "ABC");
  EXPECT_THAT(game_.Look().windows, ElementsAre("InGame"));
}

// Once the card shows, a tap on it lands on what the player sees, not on the tile behind it; once the tip
// has opened, that tap dismisses it as any other would.
TEST_F(PopUpTutorials, WhileOpeningItSwallowsTheTapsOnItsCard) {
  game_.Lay({test::Rows(8, "ABCABC"), {"....."}});
  Arm({"Undo"});
  game_.TapTile(game_.TileAt(0, 7));
  game_.RunSeconds(0.3);
  ASSERT_TRUE(ShowsTip());
  const auto card = engine::FindComponent<PopUpTutorialButton>()->DescriptionObject;
  const engine::Vec2 middle = engine::ScreenCenterOf(*card->GetComponent<engine::RectTransform>());
  ASSERT_TRUE(engine::Raycast(engine::Camera::Main()->ScreenPointToRay(middle))) << "no tile under the card";
  game_.Tap(engine::Screen::ToDisplay(middle));
  game_.RunSeconds(0.2);
  EXPECT_EQ(game_.DockLetters(), "A");
  EXPECT_TRUE(ShowsTip());
  game_.RunSeconds(1);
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
  EXPECT_FALSE(PopUpsTutorial::IsActive);
}

TEST_F(PopUpTutorials, OneMakesWayForAWinThatWasAlreadyComing) {
  game_.LayRow("AAA");
  game_.TapRow({0, 1});
  Arm({"Undo"});
  game_.TapRow({2}, 0.1);
  EXPECT_TRUE(PopUpsTutorial::IsActive);
  game_.TapButton("NextButton");
  EXPECT_FALSE(PopUpsTutorial::IsActive);
  EXPECT_EQ(game_.Saved("Tutorial/hasSeenUndoPopUp"), "False");
}

}  // namespace
