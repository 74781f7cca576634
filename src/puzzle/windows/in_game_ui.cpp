/*
 * Keeps the level title and the two currency counters current, and turns the bar's buttons into
 * calls on the game controller. Two events drive the texts: a level's start rewrites the title,
 * and a currency update rewrites both counters. The pause button's state also decides what the
 * back key does.
 */
#include "puzzle/windows/in_game_ui.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/windows/level_title.h"
#include "shell/currency/currency_manager.h"
#include "shell/windows/menu_controller.h"

using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

void InGameUI::Describe(engine::Type<InGameUI>& type) {
  type.Base<MenuWindow>()
      .Field("_LevelText", &InGameUI::levelText_)
      .Field("_CoinsText", &InGameUI::coinsText_)
      .Field("_BlueCoinsText", &InGameUI::blueCoinsText_)
      .Field("_PauseButton", &InGameUI::pauseButton_)
      .Field("_CoinsButton", &InGameUI::coinsButton_)
      .Field("_BlueCoinsButton", &InGameUI::blueCoinsButton_)
      .Operation("PauseGame", &InGameUI::PauseGame)
      .Operation("OpenStore", &InGameUI::OpenStore);
}

void InGameUI::OnStart() {
  Game::OnLevelStartEvent.Add(this, &InGameUI::OnLevelStart);
  CurrencyManager::Instance()->GetCurrencyData()->OnCurrentCurrencyUpdated.Add(this,
                                                                               &InGameUI::UpdateCoinsText);
  // The event tells only of later updates, so the counters are filled once by hand. Both arguments
  // are ignored, so their values do not matter.
  UpdateCoinsText(0, CurrencyType::Coins);
}

void InGameUI::EnablePauseButtons(bool enable) {
  for (const auto button : {pauseButton_, coinsButton_, blueCoinsButton_}) button->SetActive(enable);
}

void InGameUI::PauseGame() { Game::PauseGame(); }

void InGameUI::OpenStore() { Game::OpenStore(true); }

void InGameUI::OnBackKey() {
  // The button's active flag is the only thing asked here, so whatever hides the button also
  // changes the back key from pausing to quitting.
  pauseButton_->ActiveSelf() ? PauseGame() : MenuController::Instance()->AskToQuit();
}

void InGameUI::OnLevelStart() { levelText_->text = LevelTitle(); }

void InGameUI::UpdateCoinsText(int /*amount*/, CurrencyType /*type*/) {
  const CurrencyData& currencies = *CurrencyManager::Instance()->GetCurrencyData();
  coinsText_->text = std::to_string(currencies.CurrentCoins());
  blueCoinsText_->text = std::to_string(currencies.CurrentStars());
}
