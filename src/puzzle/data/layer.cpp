/*
 * Turns a layer's text rows into cells and back, and counts the filled ones. The text lists the
 * highest row first while `rows` starts with the lowest, so reading and writing each reverse the
 * order by inserting at the front.
 */
#include "puzzle/data/layer.h"

#include <algorithm>

namespace Pipkin {
namespace {

constexpr char kEmptyMark = '.';
/// By `TileEffectType`.
constexpr std::string_view kTileMarks = "#?CIL";

LayerRow ReadRow(const engine::Reader& in) {
  LayerRow row;
  for (const char mark : in.Text()) {
    // A mark's position in `kTileMarks` is its effect's value: 'C' is found at 2, which is
    // `Crate`. The empty mark isn't in that list, so it is tested apart.
    const auto effect = kTileMarks.find(mark);
    if (mark != kEmptyMark && effect == kTileMarks.npos) in.Expected("a row of . # ? C I and L");
    row.cells.push_back(mark == kEmptyMark ? CellData{}
                                           : CellData{true, static_cast<TileEffectType>(effect)});
  }
  return row;
}

std::string MarksOf(const LayerRow& row) {
  std::string marks;
  for (const CellData& cell : row.cells)
    marks += cell.IsFilled ? kTileMarks[static_cast<int>(cell.Effect)] : kEmptyMark;
  return marks;
}

}  // namespace

int LayerRow::GetAmountOfFilledCells() const {
  return static_cast<int>(std::ranges::count_if(cells, &CellData::IsFilled));
}

int Layer::GetAmountOfFilledCells() const {
  int filled = 0;
  for (const LayerRow& row : rows) filled += row.GetAmountOfFilledCells();
  return filled;
}

}  // namespace Pipkin

void engine::Codec<Pipkin::Layer>::Read(const Reader& in, Pipkin::Layer& layer) {
  layer.rows.clear();
  for (const Reader& row : in.Items()) {
    layer.rows.insert(layer.rows.begin(), Pipkin::ReadRow(row));
    // The front is the row just read and the back is the first one read, so each row is measured
    // against the first.
    if (layer.rows.front().AmountOfCells() != layer.rows.back().AmountOfCells())
      row.Expected("rows of one length");
  }
}

void engine::Codec<Pipkin::Layer>::Write(const Writer& out, const Pipkin::Layer& layer) {
  std::vector<std::string> rows;
  for (const Pipkin::LayerRow& row : layer.rows) rows.insert(rows.begin(), Pipkin::MarksOf(row));
  Codec<std::vector<std::string>>::Write(out, rows);
}
