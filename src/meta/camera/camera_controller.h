#pragma once

#include "engine/animation/tweens/tween.h"
#include "engine/scene/component.h"
#include "meta/camera/camera_sequence.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

class CameraDragController;
class CameraSettingsS0;
class PinchCameraZoom;

/// The camera over the shop: whether the player may move it, and its scripted moves. Levels are played in the
/// view that it starts with.
class CameraController : public engine::Component {
 public:
  static void Describe(engine::Type<CameraController>& type);

  static inline engine::Ref<CameraController> instance;

  /// A move takes its least time up to the first distance, and its most from the second on.
  float minMoveDistance = 2;
  float maxMoveDistance = 5;

  engine::Ref<CameraSettingsS0> CameraSettingsSO() const { return cameraSettingsSO_; }
  engine::Vec2 CameraPosition() const;
  /// The size that the next pinch goes on from; a scripted zoom does not change it.
  float CameraZoom() const;
  engine::Ref<engine::VirtualCamera> VirtualCamera() const { return virtualCamera_; }
  engine::Ref<engine::Camera> MainCamera() const { return mainCamera_; }

  /// Opens or closes the gates of drag and pinch. Scripted moves work either way.
  void EnableCameraControl(bool enable);
  void OnWorldActivated(bool isActive) { EnableCameraControl(isActive); }
  /// Takes control from the player, ends any scripted move, and goes back to the first view at once.
  void ResetCameraForGameplay();
  void CheckCameraTutorial(bool /*tutorial*/) {}
  /// Enables or disables the drag and pinch components themselves.
  void EnableCameraInputs(bool enable);
  void EnableCameraBounds(bool enable);

  /// Gives the seconds that it takes, in which the player cannot drag. It replaces a running move, whose
  /// action is then never called.
  float MoveToTarget(engine::Vec2 position, float minTimeMoving, float maxTimeMoving, engine::Ease easeType,
                     engine::Callback<> onFinishAction = {});
  float MoveToTarget(const engine::Transform& target, float minTimeMoving, float maxTimeMoving,
                     engine::Ease easeType, engine::Callback<> onFinishAction = {});
  /// Closes the pinch's gate meanwhile, and leaves it open.
  void ZoomCamera(float zoom, float timeZooming, engine::Ease easeType,
                  engine::Callback<> onFinishAction = {});
  /// Moves just far enough to show the target with that many world units around it, or centres on it.
  float FocusIfNotVisible(engine::Vec3 targetPosition, float minTimeMoving, float maxTimeMoving,
                          float paddingUp, float paddingDown, float paddingLeft, float paddingRight,
                          bool centerX, bool centerY);
  void PlaySequence(const CameraSequence& sequence) { PlaySequence(sequence.Sequence()); }
  void PlaySequence(std::vector<CameraAction> actions);
  void PlayAction(const CameraAction& action, engine::Callback<> OnActionFinish);
  void SetStaticZoom(float zoomTarget);
  void SetStaticPosition(engine::Vec2 position);

  // The share of the view's width, and of its height, that one world unit covers.
  float GetViewPortHorizontalUnitByWorldUnit();
  float GetViewPortVerticalUnitByWorldUnit();
  float _calculateFixedMoveTime(float minMoveTime, float maxMoveTime, float distanceFromFinalPos) const;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  /// The scene's first virtual camera, unless one is given.
  engine::VirtualCamera& Rig();
  void EnableDrag(bool enable);
  void MeasureViewport();

  engine::Ref<PinchCameraZoom> cameraZoom_;
  engine::Ref<CameraDragController> cameraDrag_;
  engine::Ref<engine::VirtualCamera> virtualCamera_;
  engine::Ref<CameraSettingsS0> cameraSettingsSO_;
  engine::Ref<engine::Camera> mainCamera_;
  float viewportHorizontalUnitsByWorldUnit_ = 0;
  float viewportVerticalUnitsByWorldUnit_ = 0;
  bool calculatedViewportUnitByWorldUnit_ = false;
  engine::Tween moveTween_;
  engine::Tween zoomTween_;
  engine::Vec3 startPosition_{0};
  float startZoom_ = 0;
};
