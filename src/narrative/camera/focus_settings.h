#pragma once

#include <optional>
#include <variant>

#include "engine/animation/curve.h"
#include "engine/types/flags.h"
#include "engine/types/type.h"
#include "foundation/kvx/easing/easing_curves.h"

enum class FocusAxis { X = 1, Y = 2, Z = 4, Everything = 7 };
using FocusAxes = engine::Flags<FocusAxis>;

/// How the scene camera closes in on an activity.
class FocusSettings {
 public:
  enum class TimeModifierType { Curve, Ease };
  using Easing = KVX_Framework::EasingCurves::List;

  static void Describe(engine::Type<FocusSettings>& type);

  /// Takes its timing from the camera, and moves only sideways.
  explicit FocusSettings(float fov = 0) : fov_(fov) {}
  FocusSettings(float time, const std::variant<engine::Curve, Easing>& shape, float fov,
                FocusAxes positionAxis, engine::Vec2 positionOffset = {},
                FocusAxes positionResetAxis = FocusAxis::Everything, FocusAxes rotationAxis = {},
                engine::Vec3 rotation = {});
  void SetDefaults(float fov) { *this = FocusSettings(fov); }

  // Timing that is taken from the camera needs one that is registered and initialized.
  float Time() const;
  Easing TimeEaseModifier() const;
  /// None when the easing shapes the move.
  std::optional<engine::Curve> TimeCurveModifier() const;
  TimeModifierType TimeModifier() const { return timeModifierType_; }

  /// 0 keeps the camera's.
  float FOV() const { return fov_; }
  FocusAxes PositionAxis() const { return positionAxis_; }
  FocusAxes PositionResetAxis() const { return positionResetAxis_; }
  // Both are 0 along the axes that do not count.
  engine::Vec2 PositionOffset() const;
  engine::Vec3 Rotation() const;

 private:
  bool useTimeFromCameraData_ = true;
  float time_ = 0;
  bool useTimeCurveModifierFromCameraData_ = true;
  TimeModifierType timeModifierType_ = TimeModifierType::Curve;
  std::optional<engine::Curve> timeCurveModifier_ = engine::Curve::Linear(0, 0, 1, 1);
  Easing timeEaseModifier_ = Easing::Linear;
  float fov_;
  FocusAxes positionAxis_ = FocusAxis::X;
  engine::Vec2 positionOffset_{0};
  FocusAxes positionResetAxis_ = FocusAxis::Everything;
  FocusAxes rotationAxis_;
  engine::Vec3 rotation_{0};
};
