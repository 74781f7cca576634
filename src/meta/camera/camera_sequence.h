#pragma once

#include "engine/animation/ease.h"
#include "engine/assets/asset.h"
#include "engine/scene/transform.h"

enum class CameraActionType { Zoom, Move };

/// One step of a scripted camera path.
struct CameraAction {
  static void Describe(engine::Type<CameraAction>& type) {
    type.Field("Type", &CameraAction::Type)
        .Field("Position", &CameraAction::Position)
        .Field("Target", &CameraAction::Target)
        .Field("ZoomTarget", &CameraAction::ZoomTarget)
        .Field("minActionTime", &CameraAction::minActionTime)
        .Field("ActionTime", &CameraAction::ActionTime)
        .Field("EaseType", &CameraAction::EaseType);
  }

  CameraActionType Type = CameraActionType::Zoom;
  /// Where a move goes when it has no `Target`.
  engine::Vec2 Position{0};
  engine::Ref<engine::Transform> Target;
  float ZoomTarget = 0;
  /// A short move takes this, and a long one `ActionTime`.
  float minActionTime = 0.3F;
  float ActionTime = 0;
  engine::Ease EaseType = engine::Ease::Linear;
};

class CameraSequence : public engine::Asset {
 public:
  static void Describe(engine::Type<CameraSequence>& type) {
    type.Field("_ListOfActions", &CameraSequence::listOfActions_);
  }

  const std::vector<CameraAction>& Sequence() const { return listOfActions_; }

 private:
  std::vector<CameraAction> listOfActions_;
};
