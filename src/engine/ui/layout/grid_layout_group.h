#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Equal cells, filled row by row from the top left. A last row that is not full follows the alignment.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(Type<GridLayoutGroup>& type);

  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// `Flexible` has as many columns as fit.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 private:
  LayoutSize MeasureChildren(Children children, Axis axis) const override;
  void ArrangeChildren(Children children, Axis axis) override;
  /// Columns and rows.
  Vec2Int CellCount(int children) const;
  float Extent(int cells, Axis axis) const;
};

}  // namespace engine
