#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// A row or a column. Children keep their own size unless the group is told to control it.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayoutGroup>& type);

  float spacing = 0;
  /// Gives children the size they ask for, as far as there is room.
  bool childControlWidth = false;
  bool childControlHeight = false;
  /// Shares out spare room among all children.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  LayoutSize MeasureChildren(Children children, Axis axis) const override;
  void ArrangeChildren(Children children, Axis axis) override;
  void ArrangeAlong(Children children);
  void ArrangeAcross(Children children, Axis axis);
  LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
  bool Controls(Axis axis) const { return axis == kHorizontal ? childControlWidth : childControlHeight; }

  Axis direction_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

}  // namespace engine
