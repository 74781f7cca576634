/*
 * Answers how a focus moves the camera, resolving its settings when asked. Duration and shape come
 * from the object's own fields or, by two separate flags, from the settings of the camera that
 * Glim gives. Offset and rotation are masked by their axes, so CameraDrag can apply them without
 * checking.
 */
#include "narrative/camera/focus_settings.h"

#include "foundation/locator/glim.h"
#include "narrative/camera/camera_drag.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Gives 1 for an axis that counts and 0 for one that does not: X and Y make (1, 1, 0).
Vec3 MaskOf(FocusAxes axes) {
  return {axes.Has(FocusAxis::X), axes.Has(FocusAxis::Y), axes.Has(FocusAxis::Z)};
}

}  // namespace

void FocusSettings::Describe(engine::Type<FocusSettings>& type) {
  using Self = FocusSettings;
  type.Field("useTimeFromCameraData", &Self::useTimeFromCameraData_)
      .Field("time", &Self::time_)
      .Field("useTimeCurveModifierFromCameraData", &Self::useTimeCurveModifierFromCameraData_)
      .Field("timeModifierType", &Self::timeModifierType_)
      .Field("timeCurveModifier", &Self::timeCurveModifier_)
      .Field("timeEaseModifier", &Self::timeEaseModifier_)
      .Field("fov", &Self::fov_)
      .Field("positionAxis", &Self::positionAxis_)
      .Field("positionOffset", &Self::positionOffset_)
      .Field("positionResetAxis", &Self::positionResetAxis_)
      .Field("rotationAxis", &Self::rotationAxis_)
      .Field("rotation", &Self::rotation_);
}

// Turns off both flags, so neither the time nor the shape is asked of the camera.
FocusSettings::FocusSettings(float time, const std::variant<engine::Curve, Easing>& shape, float fov,
                             FocusAxes positionAxis, Vec2 positionOffset, FocusAxes positionResetAxis,
                             FocusAxes rotationAxis, Vec3 rotation)
    : useTimeFromCameraData_(false),
      time_(time),
      useTimeCurveModifierFromCameraData_(false),
      fov_(fov),
      positionAxis_(positionAxis),
      positionOffset_(positionOffset),
      positionResetAxis_(positionResetAxis),
      rotationAxis_(rotationAxis),
      rotation_(rotation) {
  if (const auto* curve = std::get_if<engine::Curve>(&shape)) {
    timeCurveModifier_ = *curve;
  } else {
    timeModifierType_ = TimeModifierType::Ease;
    // The field starts out as a linear curve, which would win over the easing if it stayed.
    timeCurveModifier_.reset();
    timeEaseModifier_ = std::get<Easing>(shape);
  }
}

float FocusSettings::Time() const {
  return useTimeFromCameraData_ ? Glim::GetCameraDrag()->Settings().FocusTime() : time_;
}

FocusSettings::Easing FocusSettings::TimeEaseModifier() const {
  return useTimeCurveModifierFromCameraData_ ? Glim::GetCameraDrag()->Settings().FocusTimeEaseModifier()
                                             : timeEaseModifier_;
}

// The camera's settings offer just an easing, so the object's own curve must not show through when
// they are used.
std::optional<engine::Curve> FocusSettings::TimeCurveModifier() const {
  return useTimeCurveModifierFromCameraData_ ? std::nullopt : timeCurveModifier_;
}

Vec2 FocusSettings::PositionOffset() const { return positionOffset_ * Vec2(MaskOf(positionAxis_)); }

// (10, 20, 30) with Y alone gives (0, 20, 0). With no axes it is zero, which turns the camera to
// no rotation and does not keep its present one.
Vec3 FocusSettings::Rotation() const { return rotation_ * MaskOf(rotationAxis_); }
