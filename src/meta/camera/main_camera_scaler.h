#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Sizes a camera for the screen's shape. It is for a camera that follows no virtual one.
class MainCameraScaler : public engine::Component {
 public:
  enum class ScaleType {
    Width,                 ///< Keeps the design's width in view.
    Height,                ///< Keeps its height.
    Middle,                ///< Half way between those two.
    AspectRatioDepending,  ///< `Width` on a screen narrower than 1:2, else `Height`.
  };

  static void Describe(engine::Type<MainCameraScaler>& type);

  static inline engine::Ref<MainCameraScaler> Instance;

  bool IsEnabled = false;
  engine::Ref<engine::Camera> myCamera;
  int targetWidth = 750;
  int targetHeight = 1334;
  ScaleType type = ScaleType::Width;
  bool viewOnUpdate = true;

  /// The camera's size on a screen of the design's shape.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);

  /// Measures the screen and, when `IsEnabled`, applies the rule of `type`.
  void UpdateScale();
  // Each applies one rule to the shape that was last measured, whatever `IsEnabled` says.
  void ScaleWidth() { Apply(SizeForWidth()); }
  void ScaleHeight() { Apply(orthographicSize_); }
  void ScaleMiddle() { Apply((SizeForWidth() + orthographicSize_) / 2); }
  /// Gives the camera the size that was last worked out.
  void UpdateCameraSize();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { UpdateScale(); }
  float SizeForWidth() const { return orthographicSize_ * normalAspect_ / currentAspect_; }
  void Apply(float size);

  float orthographicSize_ = 5;
  float normalAspect_ = 1;
  float currentAspect_ = 1;
  float currentOrthographicSize_ = 5;
};
