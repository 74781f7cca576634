#pragma once

#include "engine/scene/transform.h"
#include "pipkin/core/simple_callback.h"

/// What the dock holds. A move is made of tween cases that are all started inside the call, so that whoever
/// collects them can stop it; it calls back once, on arrival.
class ISlotable {
 public:
  virtual ~ISlotable() = default;

  /// It leaves play.
  virtual void Clear() = 0;
  virtual void SubmitMove(engine::Ref<engine::Transform> anchor, engine::Vec3 scale,
                          Pipkin::SimpleCallback onFinish) = 0;
  virtual void SubmitMove(engine::Vec3 position, engine::Vec3 scale, Pipkin::SimpleCallback onFinish) = 0;
  /// Slides sideways to another slot.
  virtual void DockShuffleMove(engine::Ref<engine::Transform> anchor, Pipkin::SimpleCallback onFinish) = 0;
  virtual void SetSortingOrder(int order) = 0;
  virtual bool IsSameType(engine::Ref<ISlotable> other) const = 0;
  /// Vanishes after `delay` seconds.
  virtual void MatchAnimation(float delay) = 0;
  /// Equal for equal kinds.
  virtual int UniqueElementID() const = 0;
  virtual engine::Transform& RootTransform() const = 0;
  /// Carries its picture.
  virtual engine::Transform& VisualsTransform() const = 0;
};

using SlotableList = std::vector<engine::Ref<ISlotable>>;
