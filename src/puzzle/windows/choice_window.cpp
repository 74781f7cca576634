#include "puzzle/windows/choice_window.h"

#include "engine/prelude.h"
#include "engine/ui/canvas/canvas_group.h"
#include "puzzle/game/level_analytics.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject> object : objects) object->SetActive(active);
}

}  // namespace

void ChoiceWindow::Describe(Type<ChoiceWindow>& type) {
  type.Base<MenuWindow>().Field("scenery", &ChoiceWindow::scenery_).Field("fanfare", &ChoiceWindow::fanfare_);
}

void ChoiceWindow::Show(float animationTime, UITransitionType animationType, float showDelay,
                        Callback<> OnComplete) {
  isOpening_ = true;
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  if (isOpening_) myCanvasGroup()->interactable = false;  // Else it is already open, or hidden again.
  SetAllActive(scenery_, true);
  if (isReturning_) return OnReturned();
  SetAllActive(fanfare_, true);
  OnOpened();
}

void ChoiceWindow::Hide(float animationTime, UITransitionType animationType, Callback<> OnComplete) {
  isOpening_ = false;
  MenuWindow::Hide(animationTime, animationType, std::move(OnComplete));
}

void ChoiceWindow::HandleCompleteShowAnimation() {
  if (std::exchange(isOpening_, false)) myCanvasGroup()->interactable = true;
  MenuWindow::HandleCompleteShowAnimation();
}

void ChoiceWindow::HandleCompleteHideAnimation() {
  SetAllActive(scenery_, false);
  SetAllActive(fanfare_, false);
  MenuWindow::HandleCompleteHideAnimation();
}

void ChoiceWindow::CloseAnd(Request request) {
  MenuController::Instance()->GoBack();
  request({this, &ChoiceWindow::Return});
}

void ChoiceWindow::Return() {
  isReturning_ = true;
  MenuController::Instance()->ShowWindow(this, true);
  isReturning_ = false;
}

void ChoiceWindow::SendClickGoToWorldEvent() {
  SendLevelEventAlways("ClickGoToWorld", "Send ClickGoToWorld event: ");
}

void ChoiceWindow::SendClickEvent(std::string_view name) {
  Game::SendLevelEvent(name, fmt::format("Send {} event: ", name));
}
