/*
 * Works out an orthographic size from the design's shape and the screen's, and writes it to the
 * camera. The shapes are measured only in `UpdateScale`, so call that after the screen or the
 * target size changes.
 */
#include "meta/camera/main_camera_scaler.h"

#include "engine/prelude.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"

void MainCameraScaler::Describe(engine::Type<MainCameraScaler>& type) {
  type.Field("IsEnabled", &MainCameraScaler::IsEnabled)
      .Field("myCamera", &MainCameraScaler::myCamera)
      .Field("targetWidth", &MainCameraScaler::targetWidth)
      .Field("targetHeight", &MainCameraScaler::targetHeight)
      .Field("orthographicSize", &MainCameraScaler::orthographicSize_)
      .Field("type", &MainCameraScaler::type)
      .Field("viewOnUpdate", &MainCameraScaler::viewOnUpdate)
      .Operation("UpdateScale", &MainCameraScaler::UpdateScale);
}

void MainCameraScaler::SetOrthographicSize(float size) {
  // While `IsEnabled` is false the size is only stored, and the camera keeps its old one.
  orthographicSize_ = size;
  UpdateScale();
}

void MainCameraScaler::UpdateScale() {
  // A design of 750 by 1334 gives about 0.562. On a screen of 0.45, `Width` then turns a size of 5
  // into about 6.2. Without the casts the integer division would give 0.
  normalAspect_ = float(targetWidth) / float(targetHeight);
  currentAspect_ = engine::Screen::Aspect();
  if (!IsEnabled) return;
  switch (type) {
    case ScaleType::Width:
      return ScaleWidth();
    case ScaleType::Height:
      return ScaleHeight();
    case ScaleType::Middle:
      return ScaleMiddle();
    case ScaleType::AspectRatioDepending:
      // From 0.5 up to the design's 0.562 the height rule wins, and the sides are cut a little.
      return currentAspect_ >= 0.5F ? ScaleHeight() : ScaleWidth();
  }
}

void MainCameraScaler::Apply(float size) {
  currentOrthographicSize_ = size;
  UpdateCameraSize();
}

void MainCameraScaler::UpdateCameraSize() { myCamera->orthographicSize = currentOrthographicSize_; }
