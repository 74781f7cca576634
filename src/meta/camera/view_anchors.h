#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// At its start, puts its object at a point of a camera's view.
class AnchorTransform : public engine::Component {
 public:
  static void Describe(engine::Type<AnchorTransform>& type);

  engine::Vec2 targetViewportPoint{0};
  /// In world units.
  engine::Vec2 offset{0};
  bool setHorizontalPosition = false;
  bool setVerticalPosition = false;

  void SetAnchor();

 private:
  void OnStart() override { SetAnchor(); }

  /// None is the main camera.
  engine::Ref<engine::Camera> camera_;
};

/// At its start, puts its object where one camera shows it over what another camera shows.
class TranslateCameraPosition : public engine::Component {
 public:
  static void Describe(engine::Type<TranslateCameraPosition>& type);

  engine::Ref<engine::Transform> fromTransformReference;
  engine::Ref<engine::Camera> fromCamera;
  engine::Ref<engine::Camera> toCamera;
  bool viewOnUpdate = true;

  /// Does nothing unless all three references are set.
  void TranslatePosition();

 private:
  void OnStart() override { TranslatePosition(); }
};
