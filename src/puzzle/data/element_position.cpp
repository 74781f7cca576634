/*
 * Describes a cell's position to the engine, prints it, and steps to a neighbour on the same
 * layer.
 */
#include "puzzle/data/element_position.h"

#include "engine/core/format.h"

namespace Pipkin {

void ElementPosition::Describe(engine::Type<ElementPosition>& type) {
  type.Field("x", &ElementPosition::x)
      .Field("y", &ElementPosition::y)
      .Field("layerId", &ElementPosition::layerId);
}

std::string ElementPosition::ToString() const {
  return engine::Format("(x:{0}, y:{1}, layerId:{2})", x, y, layerId);
}

ElementPosition ElementPosition::Neighbour(Direction direction) const {
  // The direction's value is the index, so the table must follow the enum's order. The result may
  // lie outside the grid.
  const auto [right, down] = DIRECTION_OFFSET[static_cast<int>(direction)];
  return {x + right, y + down, layerId};
}

}  // namespace Pipkin
