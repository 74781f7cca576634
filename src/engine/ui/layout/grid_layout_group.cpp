/*
 * Works out columns and rows afresh from the child count for both measuring and placing; a
 * flexible grid also reads its current width, so its height is right only once its width is
 * settled.
 */
#include "engine/ui/layout/grid_layout_group.h"

namespace engine {
namespace {

int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

Vec2Int GridLayoutGroup::CellCount(int children) const {
  int columns = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedRowCount) columns = DivideRoundingUp(children, columns);
  if (constraint == Constraint::Flexible) {
    // A row has one gap fewer than cells, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330.01 / 110, or 3 columns. The 0.01 absorbs rounding.
    columns = int((InnerSize(kHorizontal) + spacing.x + 0.01F) / std::max(cellSize.x + spacing.x, 1.0F));
  }
  // No more columns than children, so the measured width holds no empty ones, and at least one,
  // since rows and cells are found by dividing by it.
  columns = std::max(std::min(columns, children), 1);
  return {columns, DivideRoundingUp(children, columns)};
}

float GridLayoutGroup::Extent(int cells, Axis axis) const {
  return cells > 0 ? float(cells) * cellSize[axis] + float(cells - 1) * spacing[axis] : 0;
}

LayoutSize GridLayoutGroup::MeasureChildren(Children children, Axis axis) const {
  const float extent = Extent(CellCount(int(children.size()))[axis], axis);
  const bool wraps = axis == kHorizontal && constraint == Constraint::Flexible;
  return {wraps ? cellSize.x : extent, extent, 0};
}

void GridLayoutGroup::ArrangeChildren(Children children, Axis axis) {
  const int count = int(children.size());
  const Vec2Int cells = CellCount(count);
  for (int index = 0; index < count; ++index) {
    const Vec2Int cell{index % cells.x, index / cells.x};
    // Seven children in three columns leave 7 - 2 * 3 = 1 for the last row, which is aligned by
    // the width of that one cell.
    const Vec2Int filled{std::min(cells.x, count - cell.y * cells.x), cells.y};
    const float margin = (InnerSize(axis) - Extent(filled[axis], axis)) * Alignment(axis);
    Place(index, axis, margin + float(cell[axis]) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

}  // namespace engine
