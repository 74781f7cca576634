/*
 * Keeps a table of parameters, with a row for each key of the index and a column for each name in
 * `keys`. Loading adds rows and columns from the sheets, and the getters then read cells by row
 * number and column name.
 */
#include "shell/localization/tables/parameters_object.h"

#include "shell/localization/tables/text_sheet.h"

namespace Lexiwell {

void ParameterObject::Describe(engine::Type<ParameterObject>& type) {
  type.Field("parameters", &ParameterObject::parameters);
}

void ParametersObject::Describe(engine::Type<ParametersObject>& type) {
  type.Field("parameters", &ParametersObject::parameters)
      .Field("keys", &ParametersObject::keys)
      .Field("sheets", &ParametersObject::sheets_);
}

void ParametersObject::OnLoaded() {
  for (const auto& [key, cells] : TextSheet::RowsIn(sheets_)) {
    // Added even for a row without parameters, so that row numbers stay in step with the index.
    AddParameters({});
    for (const auto& [header, value] : *cells) {
      if (!header.starts_with(TextSheet::kParameterSign)) continue;
      const std::string column = header.substr(1);
      if (PositionOf(column) == keys.size()) keys.push_back(column);
      assignParameter(int(parameters.size()) - 1, column, value);
    }
  }
  // A column first met in a late row is missing from earlier ones; this gives every row a cell for
  // it.
  for (ParameterObject& row : parameters) row.parameters.resize(keys.size());
}

// Gives `keys.size()` for an unknown column, which callers must test for.
std::size_t ParametersObject::PositionOf(std::string_view column) const {
  return std::ranges::find(keys, column) - keys.begin();
}

void ParametersObject::AddHeaderParameters(const std::vector<std::string>& names) {
  keys.insert(keys.end(), names.begin(), names.end());
}

void ParametersObject::assignParameter(int row, std::string_view column, std::string value) {
  const std::size_t position = PositionOf(column);
  if (position == keys.size()) return;
  std::vector<std::string>& cells = parameters.at(row).parameters;
  if (cells.size() <= position) cells.resize(position + 1);
  cells[position] = std::move(value);
}

std::optional<std::vector<std::string>> ParametersObject::GetParameters(int row) const {
  if (row < 0 || row >= std::ssize(parameters)) return std::nullopt;
  return parameters[row].parameters;
}

std::optional<std::string> ParametersObject::GetParameter(int row, std::string_view column) const {
  const auto cells = GetParameters(row);
  const std::size_t position = PositionOf(column);
  // Covers an unknown column and a row shorter than `keys`; an empty cell also counts as none.
  if (!cells || position >= std::min(keys.size(), cells->size()) || (*cells)[position].empty())
    return std::nullopt;
  return (*cells)[position];
}

}  // namespace Lexiwell
