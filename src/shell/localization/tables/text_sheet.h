#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"

namespace Lexiwell {

/// One feature's texts as they are authored: `"Key": {"en": "...", "es": "...", "@Column": "..."}`. The
/// index, the languages and the parameters each take their own columns from the same folder of sheets as they
/// load, so their rows are always parallel.
class TextSheet final : public engine::Asset {
 public:
  using Cells = std::map<std::string, std::string, std::less<>>;

  /// Marks a column that is a parameter, not a language.
  static constexpr char kParameterSign = '@';

  static void Describe(engine::Type<TextSheet>& type);

  /// The rows of all sheets in a folder; none without a folder. Of two with the same key, the first holds.
  static engine::OrderedMap<std::string, const Cells*> RowsIn(std::string_view folder);
  /// One column of those rows; a cell that is left out is empty.
  static std::vector<std::string> ColumnIn(std::string_view folder, std::string_view column);

  engine::OrderedMap<std::string, Cells> texts;
};

}  // namespace Lexiwell
