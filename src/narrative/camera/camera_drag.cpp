/*
 * Pans the scene camera from pointer events on a surface, and lets it glide on after a drag. A
 * press looks up the object behind the surface and remembers it, so that the later release and
 * click can be forwarded there; the start of a drag releases that object and takes over. Drags and
 * glides both move through PanTo and SetPosition, which apply the bounds. OnLateFrame measures the
 * speed during a drag and spends it afterwards, and a smooth move suspends both. Initialize must
 * run before drags have any effect.
 */
#include "narrative/camera/camera_drag.h"

#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "foundation/locator/glim.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"

using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;
using enum engine::PointerEventType;

namespace {

/// `delta` is the finger's, which goes against the camera.
bool Vetoes(DragDirection direction, Vec2 delta) {
  using enum DragDirection;
  // Only the opposite way is refused. With Left, a finger moving left would push the camera right
  // and is vetoed, while vertical movement passes.
  return (direction == Left && delta.x < 0) || (direction == Right && delta.x > 0) ||
         (direction == Up && delta.y < 0) || (direction == Down && delta.y > 0);
}

Vec2 Along(CameraSettings::DragAxis axis, Vec2 delta) {
  using enum CameraSettings::DragAxis;
  return {axis == Vertical ? 0 : delta.x, axis == Horizontal ? 0 : delta.y};
}

}  // namespace

void CameraDrag::Describe(engine::Type<CameraDrag>& type) {
  type.Field("eventsHandlerImage", &CameraDrag::eventsHandlerImage)
      .Field("restrictPositionInsideBounds", &CameraDrag::restrictPositionInsideBounds_)
      .Field("inertia", &CameraDrag::inertia)
      .Field("decelerationRate", &CameraDrag::decelerationRate)
      .Field("onDrag", &CameraDrag::onDrag);
}

void CameraDrag::OnCreate() {
  cameraObject_ = GetComponent<engine::Camera>();
  Setup();
  Glim::SetCameraDrag(this);
}

void CameraDrag::Setup() {
  draggableDirection_ = eventsHandlerImage ? DragDirection::All : DragDirection::None;
  if (!eventsHandlerImage) return;
  const auto surface = eventsHandlerImage->GetObject().GetOrAddComponent<engine::EventTrigger>();
  // Clearing first keeps a repeated Setup from registering the handlers twice.
  surface->triggers.clear();
  surface->Add(PointerDown, {this, &CameraDrag::OnPointerDown});
  surface->Add(PointerUp, {this, &CameraDrag::OnPointerUp});
  surface->Add(PointerClick, {this, &CameraDrag::OnPointerClick});
  surface->Add(BeginDrag, {this, &CameraDrag::OnBeginDrag});
  surface->Add(Drag, {this, &CameraDrag::OnDrag});
  surface->Add(EndDrag, {this, &CameraDrag::OnEndDrag});
}

void CameraDrag::Initialize(const CameraSettings& settings) {
  settings_ = settings;
  cameraObject_->cullingMask = settings.CullingMask();
  cameraObject_->nearClipPlane = settings.NearClipPlane();
  cameraObject_->farClipPlane = settings.FarClipPlane();
  SetFOV(settings.FOV());
  SetRotation(settings.Rotation());
  // Set directly, not through SetPosition, because `movementBounds_` does not yet belong to these
  // settings and could clamp the position wrongly.
  GetTransform().SetPosition(settings.Position());
  movementBounds_ = settings.GetBoundsForCamera(*cameraObject_);
  orthographicSize_ = settings.ComputeBounds(*cameraObject_).front.extents.y;
  EndSmoothMove();
  SetProcessingFocus(false);

  const auto scene = NSceneManager::CurrentScene();
  const auto focused = scene ? scene->FocusedActivity() : nullptr;
  // Comes after the new bounds are known, since this move is clamped to them. Only x follows the
  // focused activity; y is the settings' and z stays.
  PanTo({focused ? focused->GetTransform().Position().x : settings.Position().x, settings.Position().y});
}

void CameraDrag::SetPosition(Vec3 position) {
  if (restrictPositionInsideBounds_) position = CameraSettings::GetClampedPosition(movementBounds_, position);
  GetTransform().SetPosition(position);
}

float CameraDrag::FOV() const { return cameraObject_->fieldOfView; }

void CameraDrag::SetFOV(float fov) { cameraObject_->fieldOfView = fov; }

// Restricting again does not bring the direction back; SetDraggableDirection or Setup has to do
// that.
void CameraDrag::SetRestrictPositionInsideBounds(bool restricted) {
  restrictPositionInsideBounds_ = restricted;
  if (!restricted) draggableDirection_ = DragDirection::None;
}

// Works on a copy, so the surface's own event keeps its raycast and press target.
PointerEvent CameraDrag::AsSeenFromBehind(PointerEvent event) const {
  event.currentRaycast = event.pressRaycast = raycastResultOfObjectBehindDuringDown_;
  event.rawPointerPress = raycastResultOfObjectBehindDuringDown_.object;
  event.pointerPress = objectBehindDuringDown_;
  return event;
}

void CameraDrag::OnPointerDown(PointerEvent& event) {
  const auto hits = engine::EventSystem::RaycastAll(event.position);
  // The first hit is taken to be the surface, so the second is what lies behind it. With fewer
  // than two hits the result is empty.
  raycastResultOfObjectBehindDuringDown_ = hits.size() > 1 ? hits[1] : engine::RaycastResult{};
  const auto hit = raycastResultOfObjectBehindDuringDown_.object;
  const auto pressed = engine::FindPointerHandler(hit, PointerDown);
  // An object that handles only clicks is remembered too, so OnPointerClick can reach it, but the
  // press itself goes only to a press handler.
  objectBehindDuringDown_ = pressed ? pressed : engine::FindPointerHandler(hit, PointerClick);
  PointerEvent forwarded = AsSeenFromBehind(event);
  engine::SendPointerEvent(pressed, PointerDown, forwarded);
}

void CameraDrag::OnPointerUp(PointerEvent& event) {
  PointerEvent forwarded = AsSeenFromBehind(event);
  engine::SendPointerEvent(objectBehindDuringDown_, PointerUp, forwarded);
}

void CameraDrag::OnPointerClick(PointerEvent& event) {
  PointerEvent forwarded = AsSeenFromBehind(event);
  engine::SendPointerEvent(objectBehindDuringDown_, PointerClick, forwarded);
}

void CameraDrag::OnBeginDrag(PointerEvent& event) {
  if (!TakesDrags()) return;
  OnPointerUp(event);  // A button behind the surface would otherwise stay pressed.
  // Cleared only after the release above, which needs it as its target. The release and click that
  // follow the drag then no longer reach that object.
  objectBehindDuringDown_ = nullptr;
  positionBeforeBeginDrag_ = Position();
  dragging_ = true;
  onDrag.Invoke();
}

void CameraDrag::OnDrag(PointerEvent& event) {
  if (!TakesDrags() || !settings_) return;
  const Vec2 delta = Along(settings_->DraggableAxis(), event.delta);
  if (Vetoes(draggableDirection_, delta)) return;
  // The view is 2 * size high and aspect times that wide. With size 5, aspect 2 and a 2000-pixel
  // screen, a pixel is 0.01 units, so 100 pixels to the right move the camera 1 unit left.
  const float unitsPerPixel = 2 * cameraObject_->Aspect() * orthographicSize_ / engine::Screen::Width();
  PanTo(Vec2(Position()) - delta * unitsPerPixel);
  onDrag.Invoke();
}

void CameraDrag::OnLateFrame() {
  if (moving_) return;
  const float deltaTime = engine::Time::UnscaledDeltaTime();
  if (!dragging_) {
    Glide(deltaTime);
  } else if (inertia && deltaTime > 0) {
    // Blends towards the speed of the last frame; at 0.02 seconds the new value weighs 0.2.
    // Holding the finger still therefore lets the speed fade before release. The test for a
    // positive time prevents a division by zero.
    velocity_ = engine::Lerp(velocity_, Vec2(Position() - previousPosition_) / deltaTime, deltaTime * 10);
  }
  previousPosition_ = Position();
}

void CameraDrag::Glide(float deltaTime) {
  // Raising to the frame time makes the decay independent of frame rate: at a rate of 0.135, a
  // speed of 100 is 1.35 after one second. Each axis stops on its own below 1, since the decay
  // alone would never reach zero.
  velocity_ *= std::pow(decelerationRate / 10, deltaTime);
  if (std::abs(velocity_.x) < 1) velocity_.x = 0;
  if (std::abs(velocity_.y) < 1) velocity_.y = 0;
  if (velocity_ != Vec2(0)) PanTo(Vec2(Position()) + velocity_ * deltaTime);
}
