#pragma once

#include <vector>

#include "engine/types/type.h"

namespace Pipkin {

enum class TileEffectType { None, Unknown, Crate, Ice, Link };

struct CellData {
  bool IsFilled = false;
  TileEffectType Effect = TileEffectType::None;
};

struct LayerRow {
  /// By x.
  std::vector<CellData> cells;

  int AmountOfCells() const { return static_cast<int>(cells.size()); }
  const CellData& GetCell(int x) const { return cells.at(x); }
  bool operator[](int x) const { return GetCell(x).IsFilled; }
  int GetAmountOfFilledCells() const;
};

/// One sheet of a level. In content it is rows of characters as they appear on the screen, the highest first:
/// '.' is empty, '#' a tile, '?' an unknown one, 'C' a crate, 'I' ice and 'L' a link.
struct Layer {
  /// By y.
  std::vector<LayerRow> rows;

  int AmountOfRows() const { return static_cast<int>(rows.size()); }
  const LayerRow& GetRow(int y) const { return rows.at(y); }
  const LayerRow& operator[](int y) const { return GetRow(y); }
  int GetAmountOfFilledCells() const;
};

}  // namespace Pipkin

template <>
struct engine::Codec<Pipkin::Layer> : engine::PlainCodec<Pipkin::Layer> {
  static void Read(const Reader& in, Pipkin::Layer& layer);
  static void Write(const Writer& out, const Pipkin::Layer& layer);
};
