#pragma once

#include "engine/scene/transform.h"
#include "shell/framework/serializable_dictionary.h"

enum class ScreenAlign { Left, Center, Right, None };

using PositionNameTransform =
    VantorFramework::SerializableDictionary<ScreenAlign, engine::Ref<engine::Transform>>;

/// The points on which actors stand to speak. An alignment without a marker throws `std::out_of_range`.
class NStageController final : public engine::Component {
 public:
  static void Describe(engine::Type<NStageController>& type);

  PositionNameTransform positions;

  engine::Vec3 GetStagePosition(ScreenAlign align) const { return positions.at(align)->Position(); }
  engine::Quat GetStagePositionRotation(ScreenAlign align) const { return positions.at(align)->Rotation(); }
  // These two need no marker for `None`.
  engine::Vec3 GetStagePositionScale(ScreenAlign align) const;
  bool IsPointUsingAbsoluteScale(ScreenAlign align) const;
};

/// Moves its marker sideways, once, to a percentage of the main camera's width.
class SetXPositionAspectRatioDependant final : public engine::Component {
 public:
  static void Describe(engine::Type<SetXPositionAspectRatioDependant>& type);

  /// Whether the marker's scale replaces an actor's, instead of multiplying it.
  bool UseAbsoluteScale() const { return useAbsoluteScale_; }

 private:
  void OnCreate() override;

  int screenRange_ = 0;
  bool useAbsoluteScale_ = false;
  /// The world x of the screen's left and right edges.
  engine::Vec2 screenSizePoints_{0};
};
