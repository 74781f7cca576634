/*
 * Carries what the level lessons share: their start, the loading of their level, their texts and
 * their end. Starting subscribes to the dock's events and hands over to the derived lesson, which
 * loads its level through here and gets a call back once it is there. The derived lesson then
 * follows tiles and matches and asks for completion, which a skip can bring at once. Completion
 * saves the flag, unsubscribes and closes the level.
 */
#include "puzzle/tutorial/level_tutorial.h"

#include "engine/prelude.h"
#include "foundation/save/save_manager.h"
#include "pipkin/tween/tween.h"
#include "puzzle/dock/vantor_custom_dock_behavior.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/game/vantor_custom_level_controller.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/tiles/tile_behavior.h"
#include "puzzle/tutorial/tutorial_canvas_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/tutorial/tutorial_localization.h"
#include "shell/framework/string_extentions.h"
#include "shell/localization/localization.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using namespace VantorFramework;
using Dock = VantorCustom_DockBehavior;
using Game = CustomManagers::VantorCustom_GameController;
using Lexiwell::Localization;

void TutorialBaseSave::Describe(Type<TutorialBaseSave>& type) {
  type.Field("isActive", &TutorialBaseSave::isActive)
      .Field("isFinished", &TutorialBaseSave::isFinished)
      .Field("progress", &TutorialBaseSave::progress);
}

void LevelTutorial::Describe(Type<LevelTutorial>& type) {
  type.Base<BaseTutorial>()
      .Field("backgroundData", &LevelTutorial::backgroundData_)
      .Field("tileDisableColor", &LevelTutorial::tileDisableColor_)
      .Field("tutorialLocalizationData", &LevelTutorial::tutorialLocalizationData_);
}

LevelTutorial::LevelTutorial(TutorialID id, const char* finishedKey) : finishedKey_(finishedKey) {
  // The id is a member of the base class, so it can't stand in the initialiser list and is set
  // here.
  tutorialId_ = id;
}

void LevelTutorial::Init() {
  tutorialCanvasController_ = FindComponent<TutorialCanvasController>();
  tutorialCanvasController_->Init();
}

void LevelTutorial::StartTutorial() {
  // Sets the flag and tests its old value in one go. A second start would otherwise put a running
  // lesson back to its first step.
  if (std::exchange(isActive_, true)) return;
  // Reset before the derived lesson begins, which may choose another first step: the second level
  // sets 1.
  progress_ = 0;
  Dock::MatchCombined.Add(this, &LevelTutorial::OnMatchCombined);
  Dock::ElementAdded.Add(this, &LevelTutorial::OnElementAdded);
  OnBegun();
}

// A lesson skipped before its board was dealt still lets the board go.
void LevelTutorial::FinishTutorial() {
  RaycastController::Enable(RaycastController::Hold::Lesson);
  TutorialCanvasController::ResetPointer();
  // From here a skip does nothing and the lesson can be started again. The flag in the save store
  // and the dock's events are left to Complete.
  isActive_ = false;
}

void LevelTutorial::OnSkipButtonClicked() {
  if (IsActive() && !IsFinished()) Complete();
}

void LevelTutorial::LoadLevel(Ref<Pipkin::LevelData> level, Ref<Pipkin::PreloadedLevelData> tiles) {
  const auto loaded = [this] {
    // The start is reported before the lesson reacts to its level, so it precedes the events for
    // taps and matches.
    SendStartLevelEvent();
    OnLevelLoaded();
  };
  Game::LoadCustomLevel(level, tiles, backgroundData_, true, {this, loaded});
}

void LevelTutorial::ShowTexts(int stepNumber, bool withTitle) {
  const TutorialStepLocalization* step = tutorialLocalizationData_->GetTutorialLocalizationByStep(stepNumber);
  if (!step) return;
  // Without a title an empty text is set, which clears the title of the step before.
  tutorialCanvasController_->SetTutorialTexts(
      withTitle ? Localization::Get(step->localizationTitle.localizeKey) : "",
      Localization::Get(step->localizationMessage.localizeKey));
  tutorialCanvasController_->ActivateTexts(true);
}

void LevelTutorial::CompleteShortly() {
  // Drops the call that is still waiting, so that one completion remains. Asked for at 0 s and
  // again at 0.6 s, it comes at 1.6 s.
  Pipkin::KillActive(completion_);
  completion_ = Pipkin::Tween::DelayedCall(1, {this, &LevelTutorial::Complete});
}

void LevelTutorial::Complete() {
  // A skip can come while the delayed call is waiting. Left alive, that call would complete the
  // lesson a second time.
  Pipkin::KillActive(completion_);
  FinishTutorial();
  SaveManager::SetPersistentVariable(TutorialController::TutorialKey, finishedKey_, true);
  // The next start subscribes again, so these must go, or each event would also reach a lesson
  // that has ended.
  Dock::MatchCombined.RemoveAllOf(this);
  Dock::ElementAdded.RemoveAllOf(this);
  CustomManagers::VantorCustom_LevelController::Instance()->CompleteCustomLevel();
  // Unless it was skipped, the level's own win has opened the window already.
  MenuController& menus = *MenuController::Instance();
  if (!menus.IsWindowShowing(WindowIDs::WIN_GAME_WINDOW_ID))
    menus.ShowWindow(WindowIDs::WIN_GAME_WINDOW_ID, true);
}

TileList LevelTutorial::TilesToTeach(int row, int layer) {
  TileList tiles;
  // Row 1 and layer 0 give the cells (0, 1, 0), (2, 1, 0) and (4, 1, 0). The level's data must
  // have a tile in each, as the lessons use the results unchecked.
  for (const int x : {0, 2, 4}) tiles.push_back(ILevelController::Current()->GetTile({x, row, layer}));
  return tiles;
}

void LevelTutorial::PointAt(const TileBehavior& tile) {
  // The position is read once, so the hand doesn't follow a tile that moves later.
  TutorialCanvasController::ActivatePointer(tile.GetTransform().Position(),
                                            TutorialCanvasController::POINTER_DEFAULT);
}

void LevelTutorial::SendStartLevelEvent() { SendLevelEventAlways("StartLevel", "Send StartLevel event: "); }
