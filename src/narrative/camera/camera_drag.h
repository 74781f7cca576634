#pragma once

#include <functional>
#include <memory>

#include "engine/scene/call_list.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/pointer_event.h"
#include "narrative/camera/camera_settings.h"
#include "narrative/camera/focus_settings.h"

namespace KVX_Framework {
class Tween;
}

class NActivityController;

/// Which way the camera may move.
enum class DragDirection { Left, Right, Up, Down, All, None };

/// The perspective camera of the narrative scenes. The player drags it by a clear surface over the whole
/// screen, which passes taps on to what lies behind; code can close in on an activity and back out.
class CameraDrag final : public engine::Component {
 public:
  static void Describe(engine::Type<CameraDrag>& type);
  /// `target` along the given axes, `source` along the others.
  static engine::Vec2 ValidateTargetPosition(engine::Vec2 source, FocusAxes axis, engine::Vec2 target);

  /// The surface.
  engine::Ref<engine::RectTransform> eventsHandlerImage;
  bool inertia = true;
  /// Ten times the share of its speed that a glide keeps after a second.
  float decelerationRate = 0.135F;
  engine::CallList<> onDrag;

  void Setup();
  /// Takes up a scene's view, centred on its focused activity if it has one.
  void Initialize(const CameraSettings& settings);
  /// Throws before `Initialize`.
  const CameraSettings& Settings() const { return settings_.value(); }

  engine::Vec3 Position() const { return GetTransform().Position(); }
  /// Stays inside the bounds while they restrict it.
  void SetPosition(engine::Vec3 position);
  engine::Quat Rotation() const { return GetTransform().Rotation(); }
  void SetRotation(engine::Quat rotation) { GetTransform().SetRotation(rotation); }
  float FOV() const;
  void SetFOV(float fov);
  bool RestrictPositionInsideBounds() const { return restrictPositionInsideBounds_; }
  /// Lifting the bounds also stops all dragging.
  void SetRestrictPositionInsideBounds(bool restricted);

  void SetDraggableDirection(DragDirection direction) { draggableDirection_ = direction; }
  bool Dragging() const { return dragging_ && draggableDirection_ != DragDirection::None; }
  engine::Vec3 PositionBeforeBeginDrag() const { return positionBeforeBeginDrag_; }
  engine::Vec3 MoveDistanceSinceBeginDrag() const { return glm::abs(Position() - positionBeforeBeginDrag_); }

  /// While a smooth move runs there are no drags and no glide.
  bool Moving() const { return moving_; }
  bool Focusing() const { return focusing_; }
  bool ResettingFocus() const { return resettingFocus_; }
  bool ProcessingFocus() const { return cachedProcessingFocus_; }
  void SetProcessingFocus(bool processing);

  // A smooth move that is interrupted never calls back.
  void Focus(engine::Ref<NActivityController> activity, bool modifyProcessing = false);
  void Focus(const FocusSettings& focusSettings, engine::Vec2 targetPosition, bool modifyProcessing = false);
  void FocusSmoothly(engine::Ref<NActivityController> activity, engine::Callback<> onFinish = {},
                     bool modifyProcessing = false);
  /// Here the settings' field of view says by how much to narrow the present one.
  void FocusSmoothly(engine::Vec2 targetPosition, const FocusSettings& focusSettings,
                     engine::Callback<> onFinish = {}, bool modifyProcessing = false);

  // These return to the position before the focus, and to the scene's own field of view and rotation. Without
  // an axis, they take that of the last focused activity.
  void ResetToStateBeforeFocus() { ResetToStateBeforeFocus(LastResetAxis()); }
  void ResetToStateBeforeFocus(FocusAxes positionResetAxis);
  void ResetToStateBeforeFocusSmoothly(engine::Callback<> onFinish = {}) {
    ResetToStateBeforeFocusSmoothly(LastResetAxis(), std::move(onFinish));
  }
  void ResetToStateBeforeFocusSmoothly(FocusAxes positionResetAxis, engine::Callback<> onFinish);
  void ResetStateWithoutMove() { SetProcessingFocus(false); }

  /// At once. A field of view of about 0 keeps the present one.
  void Move(float fov, engine::Vec2 position, engine::Quat rotation);
  engine::Quat ComputeLookRotation(FocusAxes axis, engine::Vec3 target, engine::Vec3 offset) const;

 private:
  struct View {
    float fov = 0;
    engine::Vec2 position{0};
    engine::Quat rotation{1, 0, 0, 0};
  };

  void OnCreate() override;
  void OnLateFrame() override;

  void OnPointerDown(engine::PointerEvent& event);
  void OnPointerUp(engine::PointerEvent& event);
  void OnPointerClick(engine::PointerEvent& event);
  void OnBeginDrag(engine::PointerEvent& event);
  void OnDrag(engine::PointerEvent& event);
  void OnEndDrag() { dragging_ = false; }
  /// The event as it would be without the surface.
  engine::PointerEvent AsSeenFromBehind(engine::PointerEvent event) const;
  bool TakesDrags() const { return !moving_ && draggableDirection_ != DragDirection::None; }
  void Glide(float deltaTime);
  void PanTo(engine::Vec2 position) { SetPosition({position, Position().z}); }

  View CurrentView() const { return {FOV(), Position(), Rotation()}; }
  float FovOrCurrent(float fov) const;
  /// Records the present view, and gives that of the focus.
  View BeginFocus(const FocusSettings& focus, engine::Vec2 target, bool modifyProcessing);
  View RestoredView(FocusAxes axis) const;
  FocusAxes LastResetAxis() const;
  void FocusSmoothlyOn(const View& view, const FocusSettings& focus, engine::Callback<> onFinish);
  void DoMoveSmoothly(View target, float seconds, std::function<float(float)> shape,
                      engine::Callback<> onFinish);
  void ShowBetween(const View& start, const View& target, float t);
  void EndSmoothMove();

  engine::Ref<engine::Camera> cameraObject_;
  std::optional<CameraSettings> settings_;
  bool restrictPositionInsideBounds_ = true;
  ViewBounds movementBounds_;
  /// Half the height of the view on the bounds plane.
  float orthographicSize_ = 0;

  engine::Ref<engine::SceneObject> objectBehindDuringDown_;
  engine::RaycastResult raycastResultOfObjectBehindDuringDown_;
  DragDirection draggableDirection_ = DragDirection::All;
  bool dragging_ = false;
  engine::Vec2 velocity_{0};
  engine::Vec3 previousPosition_{0};
  engine::Vec3 positionBeforeBeginDrag_{0};

  std::shared_ptr<KVX_Framework::Tween> smoothMovementTween_;
  bool moving_ = false;
  bool focusing_ = false;
  bool resettingFocus_ = false;
  bool cachedProcessingFocus_ = false;
  View viewBeforeFocus_;
  engine::Ref<NActivityController> lastFocusedActivity_;
};
