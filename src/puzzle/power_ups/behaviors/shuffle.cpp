#include "puzzle/power_ups/behaviors/shuffle.h"

#include "engine/scene/transform.h"
#include "pipkin/core/collections.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/input/raycast_controller.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/spawn/optimised_tiles_scale_tween_case.h"
#include "puzzle/tiles/tile_behavior.h"

namespace {

void SwapPlaces(const TileList& tiles, LevelRepresentation& board) {
  std::vector<Pipkin::ElementPosition> positions;
  for (const auto tile : tiles) positions.push_back(tile->GetElementPosition());
  Pipkin::Shuffle(positions);
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    // A shake would end by putting the tile back where it began.
    tiles[index]->StopShake();
    tiles[index]->SetPosition(positions[index]);
    board.Place(*tiles[index]);
  }
  board.RelinkTiles();
}

Pipkin::TweenCasePtr Regrow(const TileList& tiles, const PUShuffleSettings& settings) {
  for (const auto tile : tiles) tile->GetTransform().SetLocalScale(engine::Vec3(0));
  return std::make_shared<OptimisedTilesScaleTweenCase>(tiles, settings.scaleTime, settings.scaleMinDelay,
                                                        settings.scaleMaxDelay)
      ->SetEasing(settings.scaleEasingType)
      ->StartTween();
}

}  // namespace

void PUShuffleSettings::Describe(engine::Type<PUShuffleSettings>& type) {
  type.Base<PUCustomSettings>()
      .Field("scaleTime", &PUShuffleSettings::scaleTime)
      .Field("scaleMinDelay", &PUShuffleSettings::scaleMinDelay)
      .Field("scaleMaxDelay", &PUShuffleSettings::scaleMaxDelay)
      .Field("scaleEasingType", &PUShuffleSettings::scaleEasingType);
}

namespace {

TileList Movable(const LevelRepresentation& board) {
  TileList movable = board.Tiles();
  std::erase_if(movable, [](auto tile) { return !tile->IsShuffleAllowed(); });
  return movable;
}

}  // namespace

// Fewer than two tiles that may move stay so until a tile is taken: "cannot use". The level at work ends by
// itself: it waits.
engine::Readiness::State PUShuffleBehavior::OwnOffer() const {
  using State = engine::Readiness::State;
  const auto level = ILevelController::Current();
  const LevelRepresentation* board = level ? level->GetLevelRepresentation() : nullptr;
  if (!board) return State::Off;
  if (level->IsBusy()) return State::Waiting;
  return Movable(*board).size() >= 2 ? State::Ready : State::Off;
}

bool PUShuffleBehavior::Activate() {
  if (!CanActivate()) return false;
  LevelRepresentation* board = ILevelController::Current()->GetLevelRepresentation();
  TileList movable = Movable(*board);

  // The board takes no tap until the last tile has grown back, so until then each is drawn as a covered one:
  // none looks free before a tap on it is taken, and all take their own colours as taps come back.
  BeginBoardWork();
  SwapPlaces(movable, *board);
  RaycastController::Disable(RaycastController::Hold::Shuffle);
  scaleCase_ = Regrow(board->Tiles(), *customSettings_)->OnComplete({this, &PUShuffleBehavior::OnTilesShown});
  return true;
}

void PUShuffleBehavior::ResetBehavior() {
  Pipkin::KillActive(scaleCase_);
  RaycastController::Enable(RaycastController::Hold::Shuffle);
  SetIsBusy(false);
}

void PUShuffleBehavior::OnTilesShown() {
  RaycastController::Enable(RaycastController::Hold::Shuffle);
  EndBoardWork();
}
