#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// By the shape of the whole display; a square one is portrait.
bool IsLandscape();

// Each of these acts once, when it is created.

class ScaleRectTransformDependingScreenOrientation : public engine::Component {
 public:
  static void Describe(engine::Type<ScaleRectTransformDependingScreenOrientation>& type);

  float scaleLandscape = 1;
  float scalePortrait = 1;

 protected:
  void OnCreate() override;
};

class ChangeTransformDependingScreenOrientation : public ScaleRectTransformDependingScreenOrientation {
 public:
  static void Describe(engine::Type<ChangeTransformDependingScreenOrientation>& type);

  engine::Vec3 positionLandscape{0};
  engine::Vec3 positionPortrait{0};

 private:
  void OnCreate() override;
};

/// Takes the anchored position and the size of one of two other rectangles.
class SetRectTransformDepedingScreenOrientation : public engine::Component {
 public:
  static void Describe(engine::Type<SetRectTransformDepedingScreenOrientation>& type);

  engine::Ref<engine::RectTransform> setLandscape;
  engine::Ref<engine::RectTransform> setPortraitscape;

 private:
  void OnCreate() override;
};
