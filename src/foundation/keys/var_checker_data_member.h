#pragma once

#include <string>
#include <vector>

#include "engine/types/type.h"

/// Key names, with the default of each in the same column. A default may be left out at the end.
struct KeyTable {
  std::vector<std::string> names;
  std::vector<std::string> defaults;
};

/// The keys of one namespace, with the value of each at the same position.
struct VarCheckerDataMember {
  static void Describe(engine::Type<VarCheckerDataMember>& type);

  VarCheckerDataMember() = default;
  explicit VarCheckerDataMember(const KeyTable& table);
  VarCheckerDataMember(std::vector<std::string> keys, std::vector<std::string> values)
      : Variable(std::move(keys)), Value(std::move(values)) {}

  std::vector<std::string> Variable;
  std::vector<std::string> Value;

  // Each does nothing where it cannot: for an empty, taken or unknown name, or a position outside the lists.
  void AddVariable(const std::string& name, const std::string& value);
  void InsertVariable(std::size_t position, const std::string& name, const std::string& value);
  void RemoveVariable(std::string_view name);
  void RemoveVariable(int position);
};

/// -1 for a name that is not listed.
int PositionOfName(const std::vector<std::string>& names, std::string_view name);
