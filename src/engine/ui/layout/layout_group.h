#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

struct Padding {
  static void Describe(Type<Padding>& type);

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Places the active children of its object. A child is touched only when its place changes, so a tween may
/// move it in between.
class LayoutGroup : public UiComponent {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  LayoutSize Measure(Axis axis);
  void Arrange(Axis axis);
  /// Makes the next `Arrange` place every child.
  void ForgetPlaces();

 protected:
  using Children = std::span<RectTransform* const>;

  LayoutGroup() : UiComponent(Role::LayoutGroup) {}

  /// The rectangle's size without the padding.
  float InnerSize(Axis axis) const;
  /// The share of spare room that goes before the children: to their left, or above them.
  float Alignment(Axis axis) const;
  /// `start` counts from the inner left or top edge.
  void Place(std::size_t index, Axis axis, float start, float size);

 private:
  struct Placement {
    ObjectId child;
    float position = 0;
    float size = 0;
    bool operator==(const Placement&) const = default;
  };

  /// Without the padding.
  virtual LayoutSize MeasureChildren(Children children, Axis axis) const = 0;
  /// Calls `Place` for each.
  virtual void ArrangeChildren(Children children, Axis axis) = 0;

  void OnEnable() override { ForgetPlaces(); }
  void GatherChildren();
  float PaddingAlong(Axis axis) const;

  /// Good only during `Measure` and `Arrange`; a member so that it keeps its memory.
  std::vector<RectTransform*> children_;
  std::array<std::vector<Placement>, 2> places_;
};

}  // namespace engine
