#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Lexiwell {

/// One key's cells, parallel to the column names.
struct ParameterObject {
  static void Describe(engine::Type<ParameterObject>& type);

  std::vector<std::string> parameters;
};

/// The columns that carry instructions beside a key's texts, such as who speaks a line.
class ParametersObject final : public engine::Asset {
 public:
  static void Describe(engine::Type<ParametersObject>& type);

  /// Parallel to the index's keys.
  std::vector<ParameterObject> parameters;
  /// The column names.
  std::vector<std::string> keys;

  void AddHeaderParameters(const std::vector<std::string>& names);
  void AddParameters(std::vector<std::string> row) { parameters.push_back({std::move(row)}); }
  /// Does nothing for a column that there is not.
  void assignParameter(int row, std::string_view column, std::string value);

  std::optional<std::vector<std::string>> GetParameters(int row) const;
  /// None for an empty cell too.
  std::optional<std::string> GetParameter(int row, std::string_view column) const;

 private:
  void OnLoaded() override;
  /// The number of columns for one that there is not.
  std::size_t PositionOf(std::string_view column) const;

  /// The folder of `TextSheet`s whose rows follow the authored ones.
  std::string sheets_;
};

}  // namespace Lexiwell
