/*
 * Lays out children in a line: along the direction their sizes add up, across it the largest
 * counts. `ArrangeAlong` first measures all children together to learn how far they can grow from
 * minimum to preferred, then hands out what is left by weight or alignment. Measuring and
 * arranging both go through `MeasureChild`, so they agree on what a child wants.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include "engine/ui/layout/fitters.h"
#include "engine/ui/ui_node.h"

namespace engine {

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayoutGroup::spacing)
      .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
      .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
  // A child that sizes itself does so first, or its neighbours would make room a frame late.
  if (Fitter* fitter = UiNode::Of(child.GetObject()).fitter; fitter && !Controls(axis)) fitter->Fit(axis);
  const float own = child.Size()[axis];
  // An uncontrolled child has equal minimum and preferred sizes, so it is never squeezed.
  LayoutSize size = Controls(axis) ? MeasureLayout(child, axis) : LayoutSize{own, own, 0};
  const bool expands = axis == kHorizontal ? childForceExpandWidth : childForceExpandHeight;
  if (expands) size.flexible = std::max(size.flexible, 1.0F);
  return size;
}

LayoutSize LinearLayoutGroup::MeasureChildren(Children children, Axis axis) const {
  const bool along = axis == direction_;
  const auto join = [along](float all, float one) { return along ? all + one : std::max(all, one); };
  // The count is unsigned, so an empty group must not reach the subtraction.
  const float gaps = along && !children.empty() ? spacing * float(children.size() - 1) : 0;
  LayoutSize total{gaps, gaps, 0};
  for (const RectTransform* child : children) {
    const LayoutSize size = MeasureChild(*child, axis);
    total = {join(total.min, size.min), join(total.preferred, size.preferred),
             join(total.flexible, size.flexible)};
  }
  return total;
}

void LinearLayoutGroup::ArrangeChildren(Children children, Axis axis) {
  axis == direction_ ? ArrangeAlong(children) : ArrangeAcross(children, axis);
}

void LinearLayoutGroup::ArrangeAlong(Children children) {
  const LayoutSize total = MeasureChildren(children, direction_);
  const float room = InnerSize(direction_);
  // A minimum of 100, a preferred size of 300 and room for 200 give 0.5, so each child gets half
  // of its own growth.
  const float fullness = InverseLerp(total.min, total.preferred, room);
  const float spare = room - Lerp(total.min, total.preferred, fullness);
  // A spare 100 over weights 1 and 3 is 25 per weight, so the two children get 25 and 75 more.
  const float perWeight = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
  // Spare room goes either to the children or to the alignment, never to both.
  float start = perWeight > 0 ? 0 : spare * Alignment(direction_);
  for (std::size_t index = 0; index < children.size(); ++index) {
    const LayoutSize wish = MeasureChild(*children[index], direction_);
    const float cell = Lerp(wish.min, wish.preferred, fullness) + wish.flexible * perWeight;
    // An uncontrolled child keeps its size inside a larger cell: 100 in a cell of 150, centred,
    // starts 25 in.
    const float size = Controls(direction_) ? cell : wish.preferred;
    Place(index, direction_, start + (cell - size) * Alignment(direction_), size);
    start += cell + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Children children, Axis axis) {
  const float room = InnerSize(axis);
  for (std::size_t index = 0; index < children.size(); ++index) {
    const LayoutSize wish = MeasureChild(*children[index], axis);
    const float most = Controls(axis) && wish.flexible > 0 ? room : std::min(room, wish.preferred);
    // The minimum wins over the room: an uncontrolled child of 100 in a room of 80 stays 100 and,
    // centred, starts at -10.
    const float size = std::max(wish.min, most);
    Place(index, axis, (room - size) * Alignment(axis), size);
  }
}

}  // namespace engine
