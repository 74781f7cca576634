#include "puzzle/windows/lose_ui.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

using Game = CustomManagers::VantorCustom_GameController;

void LoseUI::Describe(engine::Type<LoseUI>& type) {
  type.Base<ChoiceWindow>()
      .Field("returnedTiles", &LoseUI::returnedTiles_)
      .Operation("PlayAgain", &LoseUI::PlayAgain)
      .Operation("Reactivate", &LoseUI::Reactivate)
      .Operation("GetPowerUps", &LoseUI::GetPowerUps);
}

// The dock gives them the last first.
void LoseUI::OnOpened() {
  SlotableList returned =
      ILevelController::Current()->Dock()->LastObjects(ILevelController::kTilesReturnedByRevive);
  std::ranges::reverse(returned);
  for (std::size_t index = 0; index < returnedTiles_.size(); ++index) {
    const engine::Ref<engine::Image> picture = returnedTiles_[index];
    const auto tile = index < returned.size() ? returned[index].As<TileBehavior>() : nullptr;
    picture->GetTransform().Parent()->GetObject().SetActive(bool(tile));
    if (tile) picture->sprite = tile->IconSpriteRenderer()->sprite;
  }
}

void LoseUI::PlayAgain() {
  SendClickEvent("ClickRestartLevel");
  CloseAnd(&Game::ReplayLevel);
}

void LoseUI::Reactivate() {
  SendClickEvent("ClickContinueLevel");
  CloseAnd(&Game::Revive);
}
