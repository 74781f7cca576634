/*
 * Both components here place their own object by a point that a camera sees. AnchorTransform turns
 * a viewport point into a world position and may apply it to one axis only, while
 * TranslateCameraPosition goes from world to screen with one camera and from screen to world with
 * another.
 */
#include "meta/camera/view_anchors.h"

#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"

void AnchorTransform::Describe(engine::Type<AnchorTransform>& type) {
  type.Field("targetViewportPoint", &AnchorTransform::targetViewportPoint)
      .Field("offset", &AnchorTransform::offset)
      .Field("setHorizontalPosition", &AnchorTransform::setHorizontalPosition)
      .Field("setVerticalPosition", &AnchorTransform::setVerticalPosition)
      .Field("_camera", &AnchorTransform::camera_)
      .Operation("SetAnchor", &AnchorTransform::SetAnchor);
}

void AnchorTransform::SetAnchor() {
  const auto camera = camera_ ? camera_ : engine::Camera::Main();
  const engine::Vec2 anchor = engine::Vec2(camera->ViewportToWorldPoint({targetViewportPoint, 0})) + offset;
  engine::Vec3 position = GetTransform().Position();
  // Each axis moves only if its flag is set, and z is kept. With an anchor of (3, 5) and only the
  // horizontal flag, (1, 2, 7) becomes (3, 2, 7).
  if (setHorizontalPosition) position.x = anchor.x;
  if (setVerticalPosition) position.y = anchor.y;
  GetTransform().SetPosition(position);
}

void TranslateCameraPosition::Describe(engine::Type<TranslateCameraPosition>& type) {
  type.Field("fromTransformReference", &TranslateCameraPosition::fromTransformReference)
      .Field("fromCamera", &TranslateCameraPosition::fromCamera)
      .Field("toCamera", &TranslateCameraPosition::toCamera)
      .Field("viewOnUpdate", &TranslateCameraPosition::viewOnUpdate)
      .Operation("TranslatePosition", &TranslateCameraPosition::TranslatePosition);
}

void TranslateCameraPosition::TranslatePosition() {
  // The screen point has no depth of its own, so the object lands at this one, however far away
  // the reference is.
  constexpr float kDistance = 10;
  if (!fromTransformReference || !fromCamera || !toCamera) return;
  const engine::Vec2 onScreen = fromCamera->WorldToScreenPoint(fromTransformReference->Position());
  GetTransform().SetPosition(toCamera->ScreenToWorldPoint({onScreen, kDistance}));
}
