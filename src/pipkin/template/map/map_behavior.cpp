/*
 * Opens the level map on the reached level and turns the pointer into movement. A press notes
 * where the drag starts, each held frame hands the distance since then to ScrollMap, and a release
 * springs the map back or flings it. Frames do nothing until Show has loaded a chunk, or while a
 * popup is open.
 */
#include "pipkin/template/map/map_behavior.h"

#include "engine/input/input.h"
#include "engine/render/cameras/camera.h"
#include "pipkin/tween/tween_extensions.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {

namespace {

using engine::Input;

constexpr float kWidestAspect = 9.0F / 16;
/// In heights of the screen a frame.
constexpr float kSlowestFling = 0.001F;

}  // namespace

void MapBehavior::OnCreate() {
  instance_ = this;
  MeasureView();
  SetEnabled(false);
  UIController::PopupOpened.Add(this, &MapBehavior::OnPopupStateChanged);
  UIController::PopupClosed.Add(this, &MapBehavior::OnPopupStateChanged);
}

void MapBehavior::MeasureView() {
  const engine::Camera& camera = *engine::Camera::Main();
  // A wide view is measured as 9 to 16: with an orthographic size of 5 and an aspect of 0.75, the
  // result is 5.625 by 10.
  visibleSize_ = 2 * camera.orthographicSize * engine::Vec2(std::min(camera.Aspect(), kWidestAspect), 1);
}

void MapBehavior::OnPopupStateChanged(engine::Ref<IPopupWindow>, bool state) {
  isPopupOpened_ = state;
  // A drag cut short by a popup is dropped, so the map waits for a new press afterwards.
  isMouseDown_ = false;
}

void MapBehavior::Show() {
  // Clears the chunks of an earlier showing. It also disables the component, so enabling has to
  // follow.
  Hide();
  SetEnabled(true);
  MeasureView();
  int total = 0;
  const int chunkId = std::max(GetLastReachedChunkId(total), 0);
  const auto chunk = CreateChunk(chunkId, std::max(total - data->ChunkFor(chunkId)->LevelsCount(), 0));
  loadedChunks_.push_back(chunk);

  // A player who has won every level has reached the place after the last.
  const bool isPastTheEnd = chunk->CurrentLevelPosition() < 0 && chunk->HasDisabledLevels();
  const float reached =
      isPastTheEnd ? chunk->FirstDisabledLevelLocalPostion() : chunk->CurrentLevelPosition();
  const float delta = data->currentLevelVerticalOffset - reached;
  chunk->SetPosition(0);
  currentLowestChunkPosY_ = 0;
  // In the first chunk the move is capped, so that no gap opens below it: with a wanted offset of
  // 0.5, a level at 0.1 and a limit of 0, the move is 0 and not 0.4.
  mouseMoveDeltaY_ = chunkId == 0 ? std::min(delta, data->firstChunkMaxLevelVerticalOffset) : delta;
  ScrollMap();

  const auto last = FinalChunk();
  if (!last || last->FirstDisabledLevelPostion() > data->lastLevelVerticalOffset) return;
  // The final chunk may have been created only at the end of the first pass, after the top limit
  // was applied. This pass has no move left and just applies that limit.
  ScrollMap();
  TopRubber(last);
}

void MapBehavior::OnFrame() {
  if (isPopupOpened_ || loadedChunks_.empty()) return;
  if (Input::PointerPressed()) return Press();
  if (isMouseDown_) Input::PointerReleased() ? Release() : Hold();
}

void MapBehavior::Press() {
  isMouseDown_ = true;
  mousePrevFramePosY_ = PointerY();
  RestartDrag();
  KillActive(rubberCase_);
}

void MapBehavior::Hold() {
  mouseMoveDeltaY_ = PointerY() - mousePressPosY_;
  mousePrevFramePosY_ = PointerY();
  ScrollMap();
}

void MapBehavior::Release() {
  isMouseDown_ = false;
  if (SpringBack() || FinalChunk()) return;
  // Hold does not run in the frame of the release, so the stored position is from the frame before
  // and the difference is the speed per frame.
  const float speed = PointerY() - mousePrevFramePosY_;
  if (std::abs(speed) > kSlowestFling) ContinuousScroll(speed);
}

}  // namespace Pipkin
