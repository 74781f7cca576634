#include "puzzle/windows/lose_ui.h"

#include "puzzle/game/vantor_custom_game_controller.h"

using Game = CustomManagers::VantorCustom_GameController;

void LoseUI::Describe(engine::Type<LoseUI>& type) {
  type.Base<ChoiceWindow>()
      .Operation("PlayAgain", &LoseUI::PlayAgain)
      .Operation("Reactivate", &LoseUI::Reactivate)
      .Operation("GetPowerUps", &LoseUI::GetPowerUps);
}

void LoseUI::PlayAgain() {
  SendClickEvent("ClickRestartLevel");
  CloseAnd(&Game::ReplayLevel);
}

void LoseUI::Reactivate() {
  SendClickEvent("ClickContinueLevel");
  CloseAnd(&Game::Revive);
}
