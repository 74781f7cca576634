/*
 * Copies the settings of a rectangle or a box collider out of a component with Cache and writes
 * them back, to that component or to another, with Apply. A snapshot holds plain values and no
 * link to the component it came from.
 */
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/scene/rect_transform.h"

namespace Pipkin {

/// A snapshot of a component's settings.
template <class T>
class ICachedComponent {
 public:
  virtual ~ICachedComponent() = default;

  virtual void Apply(T& target) const = 0;
  virtual void Cache(const T& target) = 0;
};

// Neither call touches the anchors, so position and offsets mean the same place only on a target
// whose anchors match those of the source.
struct CachedRectTransform final : ICachedComponent<engine::RectTransform> {
  void Apply(engine::RectTransform& target) const override {
    target.SetPivot(pivot);
    target.SetAnchoredPosition(anchoredPosition);
    target.SetSizeDelta(sizeDelta);
    target.SetOffsets(offsetMin, offsetMax);
  }

  void Cache(const engine::RectTransform& target) override {
    anchoredPosition = target.AnchoredPosition();
    sizeDelta = target.SizeDelta();
    offsetMin = target.OffsetMin();
    offsetMax = target.OffsetMax();
    pivot = target.Pivot();
  }

  engine::Vec2 anchoredPosition{0};
  engine::Vec2 sizeDelta{0};
  engine::Vec2 offsetMin{0};
  engine::Vec2 offsetMax{0};
  engine::Vec2 pivot{0};
};

struct CachedBoxCollider final : ICachedComponent<engine::BoxCollider> {
  void Apply(engine::BoxCollider& target) const override {
    target.isTrigger = isTrigger;
    target.center = center;
    target.size = size;
  }

  void Cache(const engine::BoxCollider& target) override {
    isTrigger = target.isTrigger;
    center = target.center;
    size = target.size;
  }

  // Until Cache has run, Apply writes these defaults: a box of size zero that is no trigger.
  bool isTrigger = false;
  engine::Vec3 center{0};
  engine::Vec3 size{0};
};

}  // namespace Pipkin
