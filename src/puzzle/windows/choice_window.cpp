#include "puzzle/windows/choice_window.h"

#include "engine/prelude.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/player_action.h"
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
  shadeUntilDecided_.Stop();
  std::exchange(chosen_, {})();  // Shown again before it had gone.
  MenuWindow::Show(animationTime, animationType, showDelay, std::move(OnComplete));
  SetAllActive(scenery_, true);
  if (isReturning_) return OnReturned();
  SetAllActive(fanfare_, true);
  OnOpened();
}

// Leaving for a choice, only the panel goes; the shade waits for what follows.
void ChoiceWindow::Hide(float animationTime, UITransitionType animationType, Callback<> OnComplete) {
  shadeStaysAsItHides_ = chosen_ && backgroundCanvasGroup;
  MenuWindow::Hide(animationTime, animationType, std::move(OnComplete));
}

void ChoiceWindow::HandleCompleteHideAnimation() {
  SetAllActive(scenery_, false);
  SetAllActive(fanfare_, false);
  MenuWindow::HandleCompleteHideAnimation();
  if (std::exchange(shadeStaysAsItHides_, false)) {
    myCanvas()->SetEnabled(true);
    shadeUntilDecided_ = StartRoutine(KeepTheShadeUntilDecided());
  }
  std::exchange(chosen_, {})();
}

// An ad that the choice shows covers the screen from its first frame, and what the choice goes ahead to,
// such as the next level, is there once it has; a choice that comes to nothing shows the window again.
Routine ChoiceWindow::KeepTheShadeUntilDecided() {
  do {
    co_await NextFrame{};
  } while (Game::IsGating());
  myCanvas()->SetEnabled(false);
  if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = 0;
}

// What follows, such as an ad, shows once the window has gone, so that none of its buttons shows over it.
void ChoiceWindow::CloseAnd(Request request) {
  chosen_ = engine::PlayerAction::Carry(Callback<>{this, [this, request] {
                                                     request({this, &ChoiceWindow::Return});
                                                   }});
  MenuController::Instance()->GoBack();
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
