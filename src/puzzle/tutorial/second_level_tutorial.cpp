/*
 * Runs the second lesson, from the upper tiles to the third match. Beginning it blocks taps, shows
 * the first text and loads the level; once loaded, the hand points at an upper tile and taps are
 * let through. Tiles reaching the dock move the hand along, while matches change the text and, at
 * the third, bring the end.
 */
#include "puzzle/tutorial/second_level_tutorial.h"

#include "puzzle/data/level_data.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tutorial/tutorial_canvas_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace {

// These are looked up as step numbers in the localization asset, not as positions in its list.
constexpr int kUpperLayerText = 2;
constexpr int kClearBoardText = 3;
constexpr int kTriples = 3;
/// Hiding the hand would hide the texts with it.
constexpr engine::Vec3 kOutOfSight{100};

}  // namespace

void SecondLevelTutorial::Describe(engine::Type<SecondLevelTutorial>& type) {
  type.Base<LevelTutorial>()
      .Field("_SecondLevelData", &SecondLevelTutorial::secondLevelData_)
      .Field("_SecondPreloadedLevelData", &SecondLevelTutorial::secondPreloadedLevelData_);
}

SecondLevelTutorial::SecondLevelTutorial()
    : LevelTutorial(TutorialID::SecondLevel, TutorialController::HasFinishedSecondTutorialKey) {}

void SecondLevelTutorial::Init() {
  tutorialController = this;
  LevelTutorial::Init();
}

void SecondLevelTutorial::OnBegun() {
  matchMade_ = 0;
  // Blocks taps until the tiles to teach are known. OnLevelLoaded must release the same hold.
  RaycastController::Disable(RaycastController::Hold::Lesson);
  ShowTexts(kUpperLayerText);
  LoadLevel(secondLevelData_, secondPreloadedLevelData_);
  // The start left this at 0, at which OnElementAdded would ignore every tile.
  progress_ = STEP_1_CLICK_FIRST_LAYER;
}

void SecondLevelTutorial::OnLevelLoaded() {
  upperLayerTiles_ = TilesToTeach(1, 0);
  PointAt(*upperLayerTiles_.front());
  RaycastController::Enable(RaycastController::Hold::Lesson);
}

void SecondLevelTutorial::OnElementAdded(engine::Ref<ISlotable> element) {
  if (progress_ != STEP_1_CLICK_FIRST_LAYER) return;
  std::erase(upperLayerTiles_, element);
  if (!upperLayerTiles_.empty()) PointAt(*upperLayerTiles_.front());
}

void SecondLevelTutorial::OnMatchCombined() {
  if (++matchMade_ == 1) SendTutorialEvent("ClickOverlappingTiles");
  const bool isLast = matchMade_ >= kTriples;
  // The first two matches show this text with its title, the third without.
  ShowTexts(kClearBoardText, !isLast);
  // Takes the hand off the board but keeps the canvas on, and with it the text. An upper tile
  // taken later can bring the hand back if others remain.
  TutorialCanvasController::ActivatePointer(kOutOfSight, TutorialCanvasController::POINTER_DEFAULT);
  if (!isLast) return;
  progress_ = STEP_2_FINISH;
  CompleteShortly();
}
