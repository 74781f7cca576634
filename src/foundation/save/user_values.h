#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/guid.h"

namespace Glimmerbark::VeziRivezurev {

/// The player's value of one save variable.
class UserVariableBase {
 public:
  UserVariableBase(std::string idVariable, std::optional<std::string> text)
      : value(std::move(text)), idVariable_(std::move(idVariable)) {}

  /// Without a text, the variable reads its default.
  std::optional<std::string> value;

  engine::Guid IdVariable() const { return engine::Guid::Parse(idVariable_); }
  void SetIdVariable(const engine::Guid& id) { idVariable_ = id.ToString(); }
  int CompareTo(const UserVariableBase& other) const { return idVariable_.compare(other.idVariable_); }

 private:
  std::string idVariable_;
};

struct ParsedUserValues {
  /// Every entry that could be read, each GUID once.
  std::vector<UserVariableBase> values;
  /// Whether anything in the text had to be left out.
  bool damaged = false;
};

/// `[{"value":"10","IdVariable":"<guid>"}]`
std::string PrintUserValues(const std::vector<UserVariableBase>& values);

/// Takes member names in any case and order. It never throws: one bad entry does not cost the others.
ParsedUserValues ParseUserValues(std::string_view json);

}  // namespace Glimmerbark::VeziRivezurev
