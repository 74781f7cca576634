/*
 * Runs the first lesson from its dialogue to an empty board. Beginning it only starts the
 * dialogue, whose end loads the level; once that is loaded, the hand points at one cheese after
 * another. When the last cheese is in the dock the step moves on, and from then a match that
 * leaves the board empty completes the lesson.
 */
#include "puzzle/tutorial/first_level_tutorial.h"

#include "flowkit/flow/flowchart.h"
#include "meta/welcome/first_tutorial_controller.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/data/level_data.h"
#include "puzzle/data/preloaded_level_data.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tutorial/tutorial_canvas_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"

using Overlay = TutorialCanvasController;

namespace {

constexpr int kPickTilesText = 0;
constexpr std::array kTapEvents{"TapFirstTile", "TapSecondTile", "TapThirdTile"};
/// Hiding the hand would hide the texts with it.
constexpr engine::Vec3 kOutOfSight{9999};

}  // namespace

void FirstLevelTutorial::Describe(engine::Type<FirstLevelTutorial>& type) {
  type.Base<LevelTutorial>()
      .Field("firstLevelData", &FirstLevelTutorial::firstLevelData_)
      .Field("firstPreloadedLevelData", &FirstLevelTutorial::firstPreloadedLevelData_);
}

FirstLevelTutorial::FirstLevelTutorial()
    : LevelTutorial(TutorialID::FirstLevel, TutorialController::HasFinishedFirstTutorialKey) {}

void FirstLevelTutorial::Init() {
  tutorialController = this;
  LevelTutorial::Init();
}

void FirstLevelTutorial::OnBegun() {
  currentTileClicked_ = 0;
  firstTutorialDialogueFlowchart_ = FirstTutorialController::Instance->FirstTutorialDialogueFlowchart();
  firstTutorialDialogueFlowchart_->ExecuteBlock("Init");
}

void FirstLevelTutorial::ContinueTutorialAfterDialogue() {
  ShowTexts(kPickTilesText);
  LoadLevel(firstLevelData_, firstPreloadedLevelData_);
}

void FirstLevelTutorial::OnLevelLoaded() {
  cheeseTiles_ = TilesToTeach(0, 1);
  PointAtNextCheese();
}

void FirstLevelTutorial::OnElementAdded(engine::Ref<ISlotable> element) {
  if (element == pointerTile_) {
    // This turns off the whole canvas, texts included, so it must come before the calls below that
    // point the hand again and so turn the canvas back on.
    Overlay::ResetPointer();
    pointerTile_ = nullptr;
  }
  if (progress_ != STEP1_PICK_TILES) return;
  ReportTap();
  // The cheeses may be taken in any order. If the second goes first, it leaves the list and the
  // hand is put on the first again; another tile changes nothing in the list.
  std::erase(cheeseTiles_, element);
  if (!cheeseTiles_.empty()) return PointAtNextCheese();
  Overlay::ActivatePointer(kOutOfSight, Overlay::POINTER_DEFAULT);
  progress_ = STEP_2_FINISH;
}

void FirstLevelTutorial::OnMatchCombined() {
  if (progress_ != STEP_2_FINISH) return;
  if (ILevelController::Current()->GetLevelRepresentation()->Tiles().empty()) CompleteShortly();
}

void FirstLevelTutorial::ReportTap() {
  // Each tile added in the first step counts, cheese or not, so there can be more taps than names.
  // A fourth tap has index 3 and is counted without an event.
  if (currentTileClicked_ < std::ssize(kTapEvents)) SendTutorialEvent(kTapEvents[currentTileClicked_]);
  ++currentTileClicked_;
}

void FirstLevelTutorial::PointAtNextCheese() {
  // The list must not be empty here.
  pointerTile_ = cheeseTiles_.front();
  PointAt(*pointerTile_);
}
