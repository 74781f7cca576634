#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A line with round ends and joints through points in the rectangle's local units. It catches no pointer.
class UiLine final : public Graphic {
 public:
  static void Describe(Type<UiLine>& type);

  std::vector<Vec2> points;
  float thickness = 8;
  /// Joins the points two by two, instead of each to the next.
  bool inPairs = false;

  void Draw(DrawList& list, Color tint) override;
  bool Covers(Vec2) const override { return false; }
};

}  // namespace engine
