/*
 * Shows which tiles a revive would put back, and passes the player's choice on to the game. At
 * each opening the tiles come from the current level's dock, the row is laid out for their number,
 * and each picture then gets its tile's sprite or is hidden. Copies made for a long row stay in
 * the list and are used again.
 */
#include "puzzle/windows/lose_ui.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "puzzle/dock/dock_base.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tiles/tile_behavior.h"

using Game = CustomManagers::VantorCustom_GameController;

namespace {

/// How much further right the row of pictures reaches when it shows more than the authored ones: the arrow
/// is on the left.
constexpr float kWiderBy = 90;
/// Of the authored size; so small, tiles lie over each other.
constexpr float kSmallest = 0.55F;
/// How far neighbours lie over each other.
constexpr float kOverlap = 1.15F;

/// The tile that a picture sits on.
engine::Ref<engine::RectTransform> HolderOf(engine::Ref<engine::Image> picture) {
  return picture->GetTransform().Parent().As<engine::RectTransform>();
}

}  // namespace

void LoseUI::Describe(engine::Type<LoseUI>& type) {
  type.Base<ChoiceWindow>()
      .Field("returnedTiles", &LoseUI::returnedTiles_)
      .Operation("PlayAgain", &LoseUI::PlayAgain)
      .Operation("Reactivate", &LoseUI::Reactivate)
      .Operation("GetPowerUps", &LoseUI::GetPowerUps);
}

// The dock gives them the last first.
void LoseUI::OnOpened() {
  const auto level = ILevelController::Current();
  SlotableList returned = level->Dock()->LastObjects(level->TilesReturnedByRevive());
  std::ranges::reverse(returned);
  // Comes before the loop, because it may add pictures to the list that the loop walks.
  LayOutPictures(static_cast<int>(returned.size()));
  for (std::size_t index = 0; index < returnedTiles_.size(); ++index) {
    const engine::Ref<engine::Image> picture = returnedTiles_[index];
    // Pictures past the end of the list get null and are hidden, among them copies left from an
    // earlier, longer row.
    const auto tile = index < returned.size() ? returned[index].As<TileBehavior>() : nullptr;
    HolderOf(picture)->GetObject().SetActive(bool(tile));
    if (tile) picture->sprite = tile->IconSpriteRenderer()->sprite;
  }
}

void LoseUI::LayOutPictures(int count) {
  // Recorded once, before a holder is moved or copied; a later reading would give positions that
  // this method has set itself.
  if (authored_.empty()) {
    for (const auto picture : returnedTiles_)
      authored_.push_back({HolderOf(picture)->AnchoredPosition(), HolderOf(picture)->LocalEulerAngles()});
  }
  const auto model = HolderOf(returnedTiles_.front());
  while (std::ssize(returnedTiles_) < count) {
    const auto copy = engine::Instantiate(engine::Ref(model->GetObject()), model->Parent());
    copy->SetName(fmt::format("Returned {}", returnedTiles_.size() + 1));
    // The copy is of the whole holder, so the first authored holder must have a child named
    // "Picture" that carries the image.
    returnedTiles_.push_back(copy->GetTransform().Find("Picture")->GetObject().GetComponent<engine::Image>());
  }
  const bool crowded = count > std::ssize(authored_);
  const float first = authored_.front().position.x;
  const float last = authored_.back().position.x + kWiderBy;
  // The divisor is at least 1, so a count of 0 or 1 does not divide by zero.
  const float step = (last - first) / float(std::max(1, count - 1));
  // With authored spots from x = 0 to 200 and five tiles, the row ends at 290 and the step is
  // 72.5. Holders 100 wide then get 72.5 * 1.15 / 100, a scale of about 0.83.
  const float fits = step * kOverlap / model->Size().x;
  const float scale = crowded ? std::clamp(fits, kSmallest, 1.0F) : 1.0F;
  for (int index = 0; index < std::ssize(returnedTiles_); ++index) {
    // Copies take height and tilt from the authored spots in turn: with three spots, the fourth
    // picture uses the first one's.
    const Spot& spot = authored_[std::size_t(index) % authored_.size()];
    const auto holder = HolderOf(returnedTiles_[std::size_t(index)]);
    const float x = crowded ? first + step * float(index) : spot.position.x;
    holder->SetAnchoredPosition({x, spot.position.y});
    holder->SetLocalEulerAngles(spot.angles);
    // Also set when the row is not crowded, to undo the smaller scale of an earlier opening.
    holder->SetLocalScale(engine::Vec3(scale));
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
