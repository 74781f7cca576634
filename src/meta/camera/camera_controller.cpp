/*
 * Moves and zooms the shop's virtual camera, by tween or at once, and holds back the player's
 * touches during the tweens. Touches have two switches: a gate inside the drag and pinch
 * components, which follows the state of the world, and the components' own enabled flag, which a
 * scripted move uses for the drag. Focusing and sequences end in `MoveToTarget` or `ZoomCamera`,
 * each with one tween of its own, so a move and a zoom can run together. `OnStart` has to run
 * first, as it fetches the real camera and records the view that the reset returns to.
 */
#include "meta/camera/camera_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/render/cameras/virtual_camera.h"
#include "meta/camera/camera_drag_controller.h"
#include "meta/camera/camera_refs.h"
#include "meta/camera/camera_settings.h"
#include "meta/camera/pinch_camera_zoom.h"
#include "meta/levels/world_level_controller.h"

using engine::Callback;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;

namespace {

// In world units. A shorter move counts as already done and starts no tween.
constexpr float kShortestMove = 0.01F;
/// The share of the screen's height that counts as covered by the menus.
constexpr float kCoveredAtBottom = 0.16F;

std::string Spell(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }
std::string Spell(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }
std::string_view Spell(bool flag) { return flag ? "True" : "False"; }

/// How far a stretch of the viewport juts out above 1, less how far below `lowest`.
float Overhang(float low, float high, float lowest) {
  // A stretch from 0.9 to 1.2 gives 0.2, and one from 0.06 to 0.3 with a `lowest` of 0.16 gives
  // -0.1. Inside the limits it is 0; when both ends jut out, the two amounts are set off against
  // each other.
  return std::max(high - 1, 0.0F) + std::min(low - lowest, 0.0F);
}

}  // namespace

void CameraController::Describe(engine::Type<CameraController>& type) {
  type.Field("_CameraZoom", &CameraController::cameraZoom_)
      .Field("_CameraDrag", &CameraController::cameraDrag_)
      .Field("_VirtualCamera", &CameraController::virtualCamera_)
      .Field("cameraSettingsSO", &CameraController::cameraSettingsSO_)
      .Field("minMoveDistance", &CameraController::minMoveDistance)
      .Field("maxMoveDistance", &CameraController::maxMoveDistance)
      .Operation("EnableCameraControl", &CameraController::EnableCameraControl)
      .Operation("OnWorldActivated", &CameraController::OnWorldActivated)
      .Operation("ResetCameraForGameplay", &CameraController::ResetCameraForGameplay)
      .Operation("EnableCameraInputs", &CameraController::EnableCameraInputs)
      .Operation("EnableCameraBounds", &CameraController::EnableCameraBounds)
      .Operation("SetStaticZoom", &CameraController::SetStaticZoom)
      .Operation("SetStaticPosition", &CameraController::SetStaticPosition)
      .Operation(
          "PlaySequence", +[](CameraController& self, engine::Ref<CameraSequence> sequence) {
            // `PlaySequence` is overloaded and takes no `Ref`, so the operation unwraps the asset
            // here.
            self.PlaySequence(*sequence);
          });
}

void CameraController::OnStart() {
  mainCamera_ = CameraRef::Instance()->MainCamera();
  EnableCameraControl(WorldLevelController::Instance->IsWorldActive());
  // The view as the scene sets it up, taken before any pinch or scripted move that starts later
  // can change it.
  startPosition_ = Rig().GetTransform().Position();
  startZoom_ = Rig().orthographicSize;
}

engine::VirtualCamera& CameraController::Rig() {
  if (!virtualCamera_) virtualCamera_ = engine::FindComponent<engine::VirtualCamera>();
  return *virtualCamera_;
}

// Reads the field without the search in `Rig`, so the virtual camera must be given or already
// found, as it is after `OnStart`.
Vec2 CameraController::CameraPosition() const { return virtualCamera_->GetTransform().Position(); }
float CameraController::CameraZoom() const { return cameraZoom_->Zoom; }

void CameraController::EnableCameraControl(bool enable) {
  cameraDrag_->SetCanBeMoved(enable);
  cameraZoom_->EnableZoom(enable);
}

void CameraController::ResetCameraForGameplay() {
  // Asked before the tween is killed, while it still counts as active. A killed move never reaches
  // its own `EnableDrag(true)`, and the drag component would stay disabled after the level.
  if (moveTween_.IsActive()) EnableDrag(true);
  moveTween_.Kill();
  zoomTween_.Kill();
  EnableCameraControl(false);
  Rig().GetTransform().SetPosition(startPosition_);
  // The pinch too, or the first touch after the level would snap back to the old size.
  Rig().orthographicSize = cameraZoom_->Zoom = startZoom_;
}

void CameraController::EnableCameraInputs(bool enable) {
  cameraDrag_->SetEnabled(enable);
  cameraZoom_->SetEnabled(enable);
}

void CameraController::EnableCameraBounds(bool enable) {
  Rig().GetComponent<engine::CameraConfiner>()->SetEnabled(enable);
}

// Works on the component's flag and not on its gate. The end of a scripted move therefore cannot
// let the player drag in a world where `EnableCameraControl(false)` holds.
void CameraController::EnableDrag(bool enable) {
  cameraDrag_->RemoveAllFingers();
  cameraDrag_->SetEnabled(enable);
}

float CameraController::_calculateFixedMoveTime(float minMoveTime, float maxMoveTime,
                                                float distanceFromFinalPos) const {
  // With the default distances of 2 and 5 and times of 0.3 and 1.2 seconds, a move of 3.5 units is
  // half way between, and takes 0.75 seconds.
  return engine::Lerp(minMoveTime, maxMoveTime,
                      engine::InverseLerp(minMoveDistance, maxMoveDistance, distanceFromFinalPos));
}

float CameraController::MoveToTarget(Vec2 position, float minTimeMoving, float maxTimeMoving, Ease easeType,
                                     Callback<> onFinishAction) {
  engine::Log(
      "<color=cyan>MoveToTarget method, position: {}, minTimeMoving: {}, maxTimeMoving: {}, easeType: "
      "{}</color>",
      Spell(position), minTimeMoving, maxTimeMoving, engine::EnumName(easeType));
  engine::Transform& rig = Rig().GetTransform();
  // Measured from the real camera, which the bounds may hold back, though it is the rig that gets
  // moved.
  const float distance = glm::distance(Vec2(mainCamera_->GetTransform().Position()), position);
  const float duration = _calculateFixedMoveTime(minTimeMoving, maxTimeMoving, distance);
  EnableDrag(distance < kShortestMove);
  // The action runs here before the method returns, so a caller must have its own state ready
  // before the call.
  if (distance < kShortestMove) {
    onFinishAction();
    return duration;
  }
  const auto arrive = [this, onFinishAction = std::move(onFinishAction)] {
    // Has to come before the action. In a sequence the action may start the next move, which
    // disables the drag, and enabling it afterwards would undo that.
    EnableDrag(true);
    onFinishAction();
    engine::Log("<color=#47DDFA>DoMove finished</color>");
  };
  moveTween_.Kill();
  // Keeps the rig's depth, which belongs to the pinch zoom.
  moveTween_ = engine::Tweens::Move(rig, {position, rig.Position().z}, duration);
  moveTween_.SetEase(easeType).OnComplete({this, arrive});
  return duration;
}

float CameraController::MoveToTarget(const engine::Transform& target, float minTimeMoving,
                                     float maxTimeMoving, Ease easeType, Callback<> onFinishAction) {
  engine::Log("<color=red>MoveToTarget method 1</color>");
  return MoveToTarget(Vec2(target.Position()), minTimeMoving, maxTimeMoving, easeType,
                      std::move(onFinishAction));
}

void CameraController::ZoomCamera(float zoom, float timeZooming, Ease easeType, Callback<> onFinishAction) {
  // The gate opens before the action for the same reason as in a move: the action may start
  // another zoom.
  const auto arrive = [this, onFinishAction = std::move(onFinishAction)] {
    cameraZoom_->EnableZoom(true);
    onFinishAction();
  };
  // Two tweens writing the same size would work against each other.
  zoomTween_.Kill();
  zoomTween_ = engine::Tweens::To(engine::Ref<engine::VirtualCamera>(Rig()),
                                  &engine::VirtualCamera::orthographicSize, zoom, timeZooming);
  // The pinch's gate closes when the tween starts, not when this method is called.
  zoomTween_.SetEase(easeType)
      .OnStart({this, [this] { cameraZoom_->EnableZoom(false); }})
      .OnComplete({this, arrive});
}

float CameraController::FocusIfNotVisible(Vec3 targetPosition, float minTimeMoving, float maxTimeMoving,
                                          float paddingUp, float paddingDown, float paddingLeft,
                                          float paddingRight, bool centerX, bool centerY) {
  engine::Log(
      "<color=cyan>FocusIfNotVisible method, targetPos: {}, minMoveTime: {}, maxMoveTime: {}, paddingUp: {}, "
      "paddingDown: {}, paddingLeft: {}, paddingRight: {}, centerX: {}, centerY: {}</color>",
      Spell(targetPosition), minTimeMoving, maxTimeMoving, paddingUp, paddingDown, paddingLeft, paddingRight,
      Spell(centerX), Spell(centerY));
  const Vec3 point = mainCamera_->WorldToViewportPoint(targetPosition);
  engine::Log("Target Viewport Point: {}", Spell(point));

  // Measured for the present zoom. Padding is given in world units and has to become shares of the
  // view before it can be added to `point`.
  const Vec2 unit{GetViewPortHorizontalUnitByWorldUnit(), GetViewPortVerticalUnitByWorldUnit()};
  const Vec2 low = Vec2(point) - Vec2(paddingLeft, paddingDown) * unit;
  const Vec2 high = Vec2(point) + Vec2(paddingRight, paddingUp) * unit;
  const Vec2 overhang{Overhang(low.x, high.x, 0), Overhang(low.y, high.y, kCoveredAtBottom)};
  // Dividing by `unit` turns shares back into world units. If one unit covers 0.1 of the width, a
  // target at x 0.95 with 2 units of right padding reaches 1.15; the overhang of 0.15 moves the
  // rig 1.5 units to the right.
  const Vec2 shifted = Vec2(Rig().GetTransform().Position()) + overhang / unit;
  // A centred axis ignores its padding and moves even if the target is in view.
  const Vec2 goal{centerX ? targetPosition.x : shifted.x, centerY ? targetPosition.y : shifted.y};
  // A target that is fully in view gives the rig's own position as the goal, which `MoveToTarget`
  // treats as reached when the real camera is there too.
  return MoveToTarget(goal, minTimeMoving, maxTimeMoving, Ease::Linear);
}

// Projects two points one world unit apart and takes the distance between them, in which the
// camera's position cancels out. The getters call this each time, because a share measured before
// a zoom no longer fits after it.
void CameraController::MeasureViewport() {
  const Vec3 origin = mainCamera_->WorldToViewportPoint(Vec3(0));
  viewportHorizontalUnitsByWorldUnit_ = glm::distance(origin, mainCamera_->WorldToViewportPoint({1, 0, 0}));
  viewportVerticalUnitsByWorldUnit_ = glm::distance(origin, mainCamera_->WorldToViewportPoint({0, 1, 0}));
  calculatedViewportUnitByWorldUnit_ = true;
}

float CameraController::GetViewPortHorizontalUnitByWorldUnit() {
  MeasureViewport();
  return viewportHorizontalUnitsByWorldUnit_;
}

float CameraController::GetViewPortVerticalUnitByWorldUnit() {
  MeasureViewport();
  return viewportVerticalUnitsByWorldUnit_;
}

// Plays the first action and hands a copy of the others to its callback, which calls this method
// again until the list is empty. With three actions, the first callback carries two and the last
// carries none. What is left lives only in that callback, so replacing or killing the running
// tween also ends the sequence.
void CameraController::PlaySequence(std::vector<CameraAction> actions) {
  if (actions.empty()) return;
  const std::vector rest(actions.begin() + 1, actions.end());
  PlayAction(actions.front(), {this, [this, rest] { PlaySequence(rest); }});
}

// A move prefers `Target` over `Position` and reads the target's place once, as the action starts;
// it does not follow a target that moves. A zoom lasts `ActionTime` and ignores `minActionTime`.
void CameraController::PlayAction(const CameraAction& action, Callback<> OnActionFinish) {
  if (action.Type == CameraActionType::Zoom) {
    ZoomCamera(action.ZoomTarget, action.ActionTime, action.EaseType, std::move(OnActionFinish));
  } else if (action.Type == CameraActionType::Move && action.Target) {
    MoveToTarget(*action.Target, action.minActionTime, action.ActionTime, action.EaseType,
                 std::move(OnActionFinish));
  } else if (action.Type == CameraActionType::Move) {
    MoveToTarget(action.Position, action.minActionTime, action.ActionTime, action.EaseType,
                 std::move(OnActionFinish));
  }
}

// Leaves the pinch's own `Zoom` as it was, so the next pinch goes on from the earlier size. A zoom
// tween that is still running will overwrite this value.
void CameraController::SetStaticZoom(float zoomTarget) { Rig().orthographicSize = zoomTarget; }

// Does not stop a running move, which will go on setting the position.
void CameraController::SetStaticPosition(Vec2 position) {
  engine::Transform& rig = Rig().GetTransform();
  rig.SetPosition({position, rig.Position().z});
}
