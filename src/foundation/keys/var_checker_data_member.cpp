#include "foundation/keys/var_checker_data_member.h"

void VarCheckerDataMember::Describe(engine::Type<VarCheckerDataMember>& type) {
  type.Field("Variable", &VarCheckerDataMember::Variable).Field("Value", &VarCheckerDataMember::Value);
}

VarCheckerDataMember::VarCheckerDataMember(const KeyTable& table)
    : Variable(table.names), Value(table.defaults) {
  Value.resize(Variable.size());
}

void VarCheckerDataMember::AddVariable(const std::string& name, const std::string& value) {
  InsertVariable(Variable.size(), name, value);
}

void VarCheckerDataMember::InsertVariable(std::size_t position, const std::string& name,
                                          const std::string& value) {
  if (name.empty() || PositionOfName(Variable, name) >= 0 || position > Variable.size()) return;
  Value.resize(Variable.size());
  Variable.insert(Variable.begin() + std::ptrdiff_t(position), name);
  Value.insert(Value.begin() + std::ptrdiff_t(position), value);
}

void VarCheckerDataMember::RemoveVariable(std::string_view name) {
  if (!name.empty()) RemoveVariable(PositionOfName(Variable, name));
}

void VarCheckerDataMember::RemoveVariable(int position) {
  if (position < 0 || position >= std::ssize(Variable) || position >= std::ssize(Value)) return;
  Variable.erase(Variable.begin() + position);
  Value.erase(Value.begin() + position);
}

int PositionOfName(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
