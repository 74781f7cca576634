/*
 * Plays the two tutorial levels and checks where the pointer stands, what is shown and what is
 * saved at the end. The first level runs in a plain sandbox, because the rig marks that tutorial
 * as finished; the others that need a game use the rig. The last two tests cover the overlay,
 * which borrows an element from its parent, and the lookup of a step's texts.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/canvas_group.h"
#include "puzzle/tutorial/second_level_tutorial.h"
#include "puzzle/tutorial/tutorial_canvas_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/tutorial/tutorial_localization.h"
#include "puzzle_rig.h"
#include "support/analytics.h"
#include "support/welcome.h"

namespace {

using namespace testing;
using test::PuzzleRig;

// Compares world positions, with a tolerance for rounding. Without a pointer in the scene it is
// false, so a hidden hand fails the check instead of crashing it.
bool HandPointsAt(engine::Ref<TileBehavior> tile) {
  const auto hand = engine::FindObject("TutorialOverlay/Pointer");
  return hand && glm::distance(hand->GetTransform().Position(), tile->GetTransform().Position()) < 0.01F;
}

TEST(TutorialLevels, TheFirstKeepsPointingAtTheCheesesWhateverIsTapped) {
  test::Sandbox game({.scene = "MainGame"});
  test::HearWelcome(game);
  game.RunSeconds(2);
  // Throws away the events so far, so that the list below holds only those of the taps.
  game.Events();
  const auto take = [&](int x, int y) {
    // Calls the tile's click handler directly, so neither the camera nor the overlay has a say in
    // whether the tap lands.
    PuzzleRig::TileAt(x, y, 1)->OnObjectClicked();
    game.RunFrames(2);
  };
  EXPECT_TRUE(HandPointsAt(PuzzleRig::TileAt(0, 0, 1)));
  // Neither of these two is the tile pointed at, so the hand stays at (0, 0) until that one is
  // taken.
  take(0, 1);
  take(2, 0);
  EXPECT_TRUE(HandPointsAt(PuzzleRig::TileAt(0, 0, 1)));
  take(0, 0);
  EXPECT_TRUE(HandPointsAt(PuzzleRig::TileAt(4, 0, 1)));
  take(4, 0);
  EXPECT_THAT(test::EventNames(game), ElementsAre("TapFirstTile", "TapSecondTile", "TapThirdTile"));
  EXPECT_THAT(game.Look().texts, Contains("Match three!"));

  // So fast that two triples combine after the board is empty.
  for (const auto& [x, y] : {std::pair{2, 1}, {0, 2}, {2, 2}, {4, 1}, {4, 2}}) take(x, y);
  // Four tiles taken before and these five make nine, which is three triples. The wait gives them
  // time to combine.
  game.RunSeconds(3);
  EXPECT_THAT(game.Look().windows, ElementsAre("Win"));
  EXPECT_EQ(game.Saved("Tutorial/hasFinishedTutorial"), "True");
  EXPECT_EQ(game.Saved("Chapters/CurrentLevelIndex"), "1");
}

TEST(TutorialLevels, TheSecondCannotBePausedAndCanBeSkipped) {
  PuzzleRig game(1);
  EXPECT_TRUE(HandPointsAt(game.TileAt(0, 1)));
  game.TapTile(game.TileAt(0, 1));
  EXPECT_TRUE(HandPointsAt(game.TileAt(2, 1)));
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  game.Key(engine::Key::Escape);
  EXPECT_THAT(game.Look().windows, ElementsAre("InGame", "QuitGame"));

  SecondLevelTutorial::tutorialController->OnSkipButtonClicked();
  EXPECT_THAT(game.Look().windows, ElementsAre("Win"));
  EXPECT_THAT(game.Look().tiles, IsEmpty());
  EXPECT_EQ(game.Saved("Tutorial/hasFinishedSecondTutorial"), "True");

  SecondLevelTutorial::tutorialController->SetEnabled(false);
  EXPECT_FALSE(TutorialController::GetTutorial(TutorialID::SecondLevel));
}

TEST(TutorialLevels, TheOverlayLiftsAnElementAndPutsItBack) {
  PuzzleRig game;
  // The parent and the position are noted before the overlay takes the element, since its parent
  // is another one afterwards.
  engine::RectTransform& element = *engine::FindObject("ShuffleButton")->GetTransform().AsRect();
  const auto row = element.Parent();
  const engine::Vec2 place = element.AnchoredPosition();
  TutorialCanvasController::ActivateTutorialCanvas(element, true, true);
  game.RunSeconds(0.4);
  EXPECT_EQ(element.Parent()->Name(), "TutorialOverlay");
  // A dummy holds the element's place, index 1, while it is away. After the reset the row is back
  // to four children, with the element itself at that index.
  EXPECT_EQ(row->Child(1)->Name(), "[TUTORIAL DUMMY]");
  EXPECT_EQ(engine::FindObject("TutorialOverlay/Fade")->GetComponent<engine::CanvasGroup>()->alpha, 1);

  TutorialCanvasController::ResetTutorialCanvas();
  EXPECT_EQ(row->ChildCount(), 4);
  EXPECT_TRUE(row->Child(1) == &element);
  EXPECT_EQ(element.AnchoredPosition(), place);
  EXPECT_FALSE(engine::FindObject("TutorialOverlay/Fade"));
}

TEST(TutorialLevels, AMissingStepIsReported) {
  test::LogCapture log;
  FirstLevelTutorial_Localization texts;
  // An empty list and a list without step 2 both give null, but each logs its own error.
  EXPECT_EQ(texts.GetTutorialLocalizationByStep(2), nullptr);
  texts.tutorialSteps.resize(1);
  EXPECT_EQ(texts.GetTutorialLocalizationByStep(2), nullptr);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("No tutorial steps configured.", "Step number: 2 not found in tutorial steps."));
}

}  // namespace
