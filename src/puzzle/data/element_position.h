#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/types/type.h"

namespace Pipkin {

/// A tile's cell. Row 0 is the lowest on the screen, and layer 0 is the top. Equality ignores the layer.
struct ElementPosition {
  enum class Direction { Up, Right, Down, Left };

  /// By `Direction`. "Up" is the row before, which the board draws lower.
  static constexpr std::array<std::array<int, 2>, 4> DIRECTION_OFFSET{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  static const ElementPosition Empty;

  static void Describe(engine::Type<ElementPosition>& type);

  constexpr ElementPosition() = default;
  constexpr ElementPosition(int x, int y, int layerId) : x(x), y(y), layerId(layerId) {}
  constexpr ElementPosition(ElementPosition other, int layerId) : x(other.x), y(other.y), layerId(layerId) {}

  int x = 0;
  int y = 0;
  int layerId = 0;

  bool IsEmpty() const { return x == -1 || y == -1 || layerId == -1; }
  bool Equals(int otherX, int otherY) const { return x == otherX && y == otherY; }
  bool Equals(ElementPosition other) const { return Equals(other.x, other.y); }
  bool operator==(const ElementPosition& other) const { return Equals(other); }
  int GetHashCode() const { return y + (x + y) * (x + y + 1) / 2; }
  std::string ToString() const;

  ElementPosition UpNeighbourPos() const { return Neighbour(Direction::Up); }
  ElementPosition RightNeighbourPos() const { return Neighbour(Direction::Right); }
  ElementPosition BottomNeighbourPos() const { return Neighbour(Direction::Down); }
  ElementPosition LeftNeighbourPos() const { return Neighbour(Direction::Left); }

  ElementPosition operator+(ElementPosition other) const { return {x + other.x, y + other.y, layerId}; }
  // These two give layer 0.
  ElementPosition operator+(engine::Vec2Int step) const { return {x + step.x, y + step.y, 0}; }
  ElementPosition operator-(engine::Vec2Int step) const { return *this + -step; }

 private:
  ElementPosition Neighbour(Direction direction) const;
};

inline constexpr ElementPosition ElementPosition::Empty{-1, -1, -1};

}  // namespace Pipkin
