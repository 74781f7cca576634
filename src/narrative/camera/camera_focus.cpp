/*
 * Moves the camera onto an activity or a position and back again, at once or over time. BeginFocus
 * records the view to return to and works out the target view, which then goes to Move or, through
 * FocusSmoothlyOn, to DoMoveSmoothly. The two resets get their target from RestoredView and take
 * the same two paths. A smooth move is a tween with flags beside it, and EndSmoothMove clears up
 * both, whether the move has run out or an immediate one cuts in.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/motion.h"
#include "foundation/kvx/easing/tween_manager.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_activity_data.h"
#include "narrative/camera/camera_drag.h"

using engine::Callback;
using engine::Quat;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using KVX_Framework::Tween;

namespace {

/// Degrees; smaller angles of view, and smaller differences between two, count as none.
constexpr float kLeastFov = 0.1F;

std::function<float(float)> ShapeOf(FocusSettings::Easing easing) {
  return [easing](float t) { return KVX_Framework::EasingCurves::GetEaseValue(easing, t); };
}

// A curve wins over an easing. A focus that takes its shape from the camera has no curve, so it
// ends up with the camera's easing.
std::function<float(float)> ShapeOf(const FocusSettings& focus) {
  const auto curve = focus.TimeCurveModifier();
  if (!curve) return ShapeOf(focus.TimeEaseModifier());
  return [curve](float t) { return curve->Evaluate(t); };
}

}  // namespace

// Takes the target along the given axes and keeps the source along the others: from (1, 2) to (5,
// 6) with X alone gives (5, 2).
Vec2 CameraDrag::ValidateTargetPosition(Vec2 source, FocusAxes axis, Vec2 target) {
  return {axis.Has(FocusAxis::X) ? target.x : source.x, axis.Has(FocusAxis::Y) ? target.y : source.y};
}

void CameraDrag::SetProcessingFocus(bool processing) {
  if (std::exchange(cachedProcessingFocus_, processing) == processing) return;
  engine::LogError("Processing Focus Changed to {0}", engine::ToText(processing));
}

// Has to run before the camera moves, as it records the current view and fills the axes that do
// not count from the current position. Focusing again without a reset replaces the record.
CameraDrag::View CameraDrag::BeginFocus(const FocusSettings& focus, Vec2 target, bool modifyProcessing) {
  viewBeforeFocus_ = CurrentView();
  if (modifyProcessing) SetProcessingFocus(true);
  return {focus.FOV(),
          ValidateTargetPosition(Position(), focus.PositionAxis(), target + focus.PositionOffset()),
          engine::FromEulerAngles(focus.Rotation())};
}

void CameraDrag::Focus(Ref<NActivityController> activity, bool modifyProcessing) {
  lastFocusedActivity_ = activity;
  Focus(activity->data->GetFocusSettings(), activity->GetTransform().Position(), modifyProcessing);
}

void CameraDrag::Focus(const FocusSettings& focusSettings, Vec2 targetPosition, bool modifyProcessing) {
  const View view = BeginFocus(focusSettings, targetPosition, modifyProcessing);
  Move(view.fov, view.position, view.rotation);
}

void CameraDrag::FocusSmoothly(Ref<NActivityController> activity, Callback<> onFinish,
                               bool modifyProcessing) {
  lastFocusedActivity_ = activity;
  const FocusSettings& focus = activity->data->GetFocusSettings();
  FocusSmoothlyOn(BeginFocus(focus, activity->GetTransform().Position(), modifyProcessing), focus,
                  std::move(onFinish));
}

void CameraDrag::FocusSmoothly(Vec2 targetPosition, const FocusSettings& focusSettings, Callback<> onFinish,
                               bool modifyProcessing) {
  View view = BeginFocus(focusSettings, targetPosition, modifyProcessing);
  // In this overload the setting is taken off the current field of view: 60 with a setting of 20
  // aims at 40, and 0 stays at 60.
  view.fov = FOV() - view.fov;
  FocusSmoothlyOn(view, focusSettings, std::move(onFinish));
}

void CameraDrag::FocusSmoothlyOn(const View& view, const FocusSettings& focus, Callback<> onFinish) {
  focusing_ = true;
  DoMoveSmoothly(view, focus.Time(), ShapeOf(focus), std::move(onFinish));
}

// Focusing on a bare position leaves the last activity, and so this answer, unchanged.
FocusAxes CameraDrag::LastResetAxis() const {
  if (!lastFocusedActivity_) return FocusAxis::Everything;
  return lastFocusedActivity_->data->GetFocusSettings().PositionResetAxis();
}

// Just the position comes from the view before the focus; the field of view and the rotation come
// from the scene's settings.
CameraDrag::View CameraDrag::RestoredView(FocusAxes axis) const {
  return {Settings().FOV(), ValidateTargetPosition(Position(), axis, viewBeforeFocus_.position),
          Settings().Rotation()};
}

void CameraDrag::ResetToStateBeforeFocus(FocusAxes positionResetAxis) {
  const View view = RestoredView(positionResetAxis);
  SetProcessingFocus(false);
  Move(view.fov, view.position, view.rotation);
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(FocusAxes positionResetAxis, Callback<> onFinish) {
  resettingFocus_ = true;
  DoMoveSmoothly(RestoredView(positionResetAxis), Settings().FocusTime(),
                 ShapeOf(Settings().FocusTimeEaseModifier()), {this, [this, onFinish = std::move(onFinish)] {
                                                                 // Processing lasts until the tween has finished and
                                                                 // is off by the time onFinish runs.
                                                                 SetProcessingFocus(false);
                                                                 onFinish();
                                                               }});
}

float CameraDrag::FovOrCurrent(float fov) const { return std::abs(fov) < kLeastFov ? FOV() : fov; }

void CameraDrag::Move(float fov, Vec2 position, Quat rotation) {
  // A tween left running would overwrite the new view at its next step.
  EndSmoothMove();
  SetFOV(FovOrCurrent(fov));
  PanTo(position);
  SetRotation(rotation);
}

void CameraDrag::DoMoveSmoothly(View target, float seconds, std::function<float(float)> shape,
                                Callback<> onFinish) {
  moving_ = true;
  // Settled before the step copies the target; a 0 would otherwise be zoomed to instead of keeping
  // the current angle.
  target.fov = FovOrCurrent(target.fov);
  // The start is copied once, so that the steps do not build on one another. The tween runs
  // linearly from 0 to 1, which leaves the bending to the shape alone.
  const auto step = [this, start = CurrentView(), target, shape = std::move(shape)](Tween& tween) {
    ShowBetween(start, target, shape(tween.Value()));
  };
  const auto finish = [this, onFinish = std::move(onFinish)] {
    // Comes first, so that a move started by onFinish keeps its own tween and flags.
    EndSmoothMove();
    onFinish();
  };
  smoothMovementTween_ =
      KVX_Framework::TweenManager::Create({GetObject(), "MoveSmoothly", 0, 1, seconds},
                                          KVX_Framework::Easings::All::Linear, {this, step}, {this, finish});
}

// Leaves alone whatever hardly differs; for rotations that is below about 0.16 degrees. The shape
// may pass 1: from 60 to 45, a t of 1.1 gives 43.5.
void CameraDrag::ShowBetween(const View& start, const View& target, float t) {
  if (std::abs(target.fov - start.fov) > kLeastFov) SetFOV(engine::LerpUnclamped(start.fov, target.fov, t));
  if (target.position != start.position) PanTo(engine::LerpUnclamped(start.position, target.position, t));
  if (glm::dot(start.rotation, target.rotation) <= 0.999999F)
    SetRotation(glm::slerp(start.rotation, target.rotation, t));
}

void CameraDrag::EndSmoothMove() {
  if (smoothMovementTween_) smoothMovementTween_->Stop(Tween::StopAction::DoNothing);
  moving_ = focusing_ = resettingFocus_ = false;
}

Quat CameraDrag::ComputeLookRotation(FocusAxes axis, Vec3 target, Vec3 offset) const {
  const bool pitches = axis.Has(FocusAxis::X);
  const bool yaws = axis.Has(FocusAxis::Y);
  if (!pitches && !yaws) return {1, 0, 0, 0};
  const Vec3 way = (target - Position()) * Vec3(yaws, pitches, 1);
  const Vec3 forward = engine::Normalized(way);
  // Square to the way within the y-z plane: a way of (0, 3, 4) gives (0, 0.8, -0.6). It is zero
  // when the way runs along x alone, and the world's up then stands in.
  const Vec3 up = engine::Normalized(Vec3(0, way.z, -way.y));
  if (forward == Vec3(0)) return engine::FromEulerAngles(offset);
  const Quat look = glm::quatLookAtLH(forward, up == Vec3(0) ? Vec3(0, 1, 0) : up);
  return engine::FromEulerAngles(engine::ToEulerAngles(look) + offset);
}
