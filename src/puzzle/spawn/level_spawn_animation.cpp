/*
 * Brings a built board into view in one of four ways. `Play` greys the tiles and starts the
 * subclass's coroutine with a callback that lights the board and then tells the caller. A subclass
 * either calls it from the coroutine or hands it to a tween, and passes its tweens to `Keep`, so
 * that `Clear` can stop both halves.
 */
#include "puzzle/spawn/level_spawn_animation.h"

#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/board/level_representation.h"
#include "puzzle/spawn/optimised_tiles_simple_scale_tween_case.h"
#include "puzzle/tiles/tile_behavior.h"

using engine::Routine;
using engine::Vec3;
using Pipkin::SimpleCallback;

// A bright tile must take a tap, and the board takes taps once it has appeared: its tiles take their own
// colours at once, on the frame that taps come.
void LevelSpawnAnimation::Play(Board board, SimpleCallback onAnimationCompleted) {
  // Stops an earlier run first, so that its completion can't light the board in the middle of this
  // one.
  Clear();
  for (const auto tile : board->Tiles()) tile->SetState(false, false);
  const auto light = [board, onAnimationCompleted = std::move(onAnimationCompleted)] {
    // The tiles take their states before the caller hears of the end, so whatever it does next
    // finds them up to date.
    board->UpdateStates(false);
    onAnimationCompleted();
  };
  animationCoroutine_ = Pipkin::Tween::InvokeCoroutine(SpawnLevelCoroutine(board, {board, light}));
}

void LevelSpawnAnimation::Clear() {
  // The coroutine stops first, as it could otherwise keep further tweens after the list was
  // emptied.
  Pipkin::Tween::StopCustomCoroutine(animationCoroutine_);
  Pipkin::KillActive(std::exchange(tweenCases_, {}));
}

Routine InstantSpawnAnimation::SpawnLevelCoroutine(Board board, SimpleCallback onAnimationCompleted) {
  for (const auto tile : board->Tiles()) tile->GetTransform().SetLocalScale(Vec3(1));
  // Puts the completion off to the next frame, so the caller never gets it from within `Play`.
  co_await engine::NextFrame{};
  onAnimationCompleted();
}

void LayerSpawnAnimation::Describe(engine::Type<LayerSpawnAnimation>& type) {
  type.Field("OFFSET", &LayerSpawnAnimation::OFFSET)
      .Field("offsetMultiplier", &LayerSpawnAnimation::offsetMultiplier)
      .Field("moveTime", &LayerSpawnAnimation::moveTime)
      .Field("moveEasing", &LayerSpawnAnimation::moveEasing)
      .Field("layerDelay", &LayerSpawnAnimation::layerDelay);
}

Routine LayerSpawnAnimation::SpawnLevelCoroutine(Board board, SimpleCallback onAnimationCompleted) {
  for (const auto tile : board->Tiles()) tile->GetTransform().SetLocalScale(Vec3(1));
  const int count = board->Layers().Count();
  std::vector<Vec3> homes(count);
  for (int layerId = 0; layerId < count; ++layerId) {
    engine::Transform& layer = board->Layers()[layerId].LayerObject()->GetTransform();
    homes[layerId] = layer.LocalPosition();
    // The offset replaces the layer's position instead of adding to it, so the home is noted
    // first. With 3 layers and the default values, layer 2 starts at (5, 0, 0), layer 1 at (0, 5,
    // 0) and layer 0 at (-5, 0, 0); a fifth layer would share the first one's side.
    layer.SetLocalPosition(OFFSET.at((count - 1 - layerId) % OFFSET.size()) * offsetMultiplier);
  }
  for (int layerId = count - 1; layerId >= 0; --layerId) {
    engine::Transform& layer = board->Layers()[layerId].LayerObject()->GetTransform();
    Keep(Pipkin::DOLocalMove(layer, homes[layerId], moveTime)->SetEasing(moveEasing));
    // The wait also follows the last layer, and the completion counts these waits, not the slides:
    // 3 layers at 0.4 s complete after 1.2 s, just as the last 0.4 s slide ends.
    co_await engine::Seconds{layerDelay};
  }
  onAnimationCompleted();
}

void ShuffleSpawnAnimation::Describe(engine::Type<ShuffleSpawnAnimation>& type) {
  type.Field("scaleTime", &ShuffleSpawnAnimation::scaleTime)
      .Field("scaleEasing", &ShuffleSpawnAnimation::scaleEasing)
      .Field("minDelay", &ShuffleSpawnAnimation::minDelay)
      .Field("maxDelay", &ShuffleSpawnAnimation::maxDelay);
}

Routine ShuffleSpawnAnimation::SpawnLevelCoroutine(Board board, SimpleCallback onAnimationCompleted) {
  const auto tiles = board->GetSortedTiles();
  const auto growth = std::make_shared<OptimisedTilesScaleTweenCase>(tiles, scaleTime, minDelay, maxDelay);
  // The tween carries the completion, so the coroutine may end at once. By default the slowest
  // tile starts after at most 0.4 s and grows for 0.5 s, so the board completes within about 0.9
  // s.
  Keep(growth->SetEasing(scaleEasing)->OnComplete(onAnimationCompleted)->StartTween());
  co_return;
}

void SimpleSpawnAnimation::Describe(engine::Type<SimpleSpawnAnimation>& type) {
  type.Field("scaleTime", &SimpleSpawnAnimation::scaleTime)
      .Field("scaleEasing", &SimpleSpawnAnimation::scaleEasing)
      .Field("elementDelay", &SimpleSpawnAnimation::elementDelay)
      .Field("layerDelay", &SimpleSpawnAnimation::layerDelay);
}

Routine SimpleSpawnAnimation::SpawnLevelCoroutine(Board board, SimpleCallback onAnimationCompleted) {
  const auto growth =
      std::make_shared<OptimisedTilesSimpleScaleTweenCase>(board, scaleTime, elementDelay, layerDelay);
  // Here too the tween completes the board; the frame's wait below holds nothing up.
  Keep(growth->SetEasing(scaleEasing)->OnComplete(onAnimationCompleted)->StartTween());
  co_await engine::NextFrame{};
}
