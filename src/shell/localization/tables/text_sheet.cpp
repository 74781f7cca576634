/*
 * Merges the sheets of a folder into one ordered set of rows, and reads single columns out of it.
 * `ColumnIn` walks what `RowsIn` gives, so two columns of one folder line up row by row.
 */
#include "shell/localization/tables/text_sheet.h"

#include "engine/assets/assets.h"

namespace Lexiwell {

void TextSheet::Describe(engine::Type<TextSheet>& type) { type.Field("texts", &TextSheet::texts); }

engine::OrderedMap<std::string, const TextSheet::Cells*> TextSheet::RowsIn(std::string_view folder) {
  engine::OrderedMap<std::string, const Cells*> rows;
  if (folder.empty()) return rows;
  for (const auto sheet : engine::Assets::LoadAll<TextSheet>(folder)) {
    // The rows point into the sheets and copy no cells, so they are valid only as long as the
    // sheets' `texts` are.
    for (const auto& [key, cells] : sheet->texts) rows.try_emplace(key, &cells);
  }
  return rows;
}

std::vector<std::string> TextSheet::ColumnIn(std::string_view folder, std::string_view column) {
  std::vector<std::string> values;
  for (const auto& [key, cells] : RowsIn(folder)) {
    const auto cell = cells->find(column);
    values.push_back(cell == cells->end() ? "" : cell->second);
  }
  return values;
}

}  // namespace Lexiwell
