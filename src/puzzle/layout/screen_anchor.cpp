/*
 * Sets the object's height anew in each late frame, from the view as it then is, so a resized
 * window needs no further call.
 */
#include "puzzle/layout/screen_anchor.h"

#include "engine/render/cameras/camera.h"
#include "pipkin/core/transform_extensions.h"

engine::Vec2 MainViewSize() { return engine::Camera::Main()->ViewSizeAt(0); }

void ScreenAnchor::Describe(engine::Type<ScreenAnchor>& type) {
  type.Field("height", &ScreenAnchor::height).Field("offset", &ScreenAnchor::offset);
}

void ScreenAnchor::OnLateFrame() { Pipkin::SetPositionY(GetTransform(), Y()); }
