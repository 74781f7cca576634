/*
 * Gathers the children that take part and leaves measuring and arranging them to the subclass.
 * While arranging, the subclass hands each child's start and size to `Place`, which turns them
 * into an anchored position. `Place` also remembers the last placement by axis and index, to tell
 * whether anything has changed.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_node.h"

namespace engine {

void Padding::Describe(Type<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

LayoutSize LayoutGroup::Measure(Axis axis) {
  GatherChildren();
  const LayoutSize inner = MeasureChildren(children_, axis);
  // The flexible part is a weight and not a length, so padding does not add to it.
  return {inner.min + PaddingAlong(axis), inner.preferred + PaddingAlong(axis), inner.flexible};
}

void LayoutGroup::Arrange(Axis axis) {
  GatherChildren();
  places_[axis].resize(children_.size());
  ArrangeChildren(children_, axis);
}

void LayoutGroup::ForgetPlaces() {
  for (auto& places : places_) places.clear();
}

float LayoutGroup::InnerSize(Axis axis) const { return Rectangle().Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::Alignment(Axis axis) const {
  // The nine values form rows of three: `MiddleRight` is 5, which gives column 2, or 1.0 across,
  // and row 1, or 0.5 down.
  const int cell = int(childAlignment);
  return float(axis == kHorizontal ? cell % 3 : cell / 3) / 2.0F;
}

void LayoutGroup::Place(std::size_t index, Axis axis, float start, float size) {
  RectTransform& child = *children_[index];
  // This is where the pivot goes, with y growing upwards: top padding 10, start 20, size 40 and
  // pivot 0.5 give -(10 + 20 + 20) = -50.
  const float position = axis == kHorizontal ? padding.left + start + size * child.Pivot().x
                                             : -(padding.top + start + size * (1 - child.Pivot().y));
  // The id is compared too, so another child that moves into this index is placed even when the
  // numbers are equal.
  const Placement placement{child.Id(), position, size};
  if (std::exchange(places_[axis][index], placement) == placement) return;

  Vec2 newSize = child.Size();
  Vec2 newPosition = child.AnchoredPosition();
  newSize[axis] = size;
  newPosition[axis] = position;
  // With both anchors in the top left corner nothing stretches, so the size delta is the whole
  // size.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(newSize);
  child.SetAnchoredPosition(newPosition);
}

void LayoutGroup::GatherChildren() {
  children_.clear();
  for (const auto& child : GetObject().OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    const UiNode node = UiNode::Of(*child);
    const bool ignored = node.layoutElement && node.layoutElement->ignoreLayout;
    if (node.rectangle && !ignored) children_.push_back(node.rectangle);
  }
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

}  // namespace engine
