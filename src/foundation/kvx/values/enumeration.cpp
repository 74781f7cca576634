/*
 * Finds the members of an enumeration type by number or by name, and builds a value's text and
 * hash from its type and number. Both searches go through the members in order.
 */
#include "foundation/kvx/values/enumeration.h"

#include <algorithm>

#include <fmt/format.h>

namespace KVX_Framework {

const std::string& Enumeration::Name() const {
  if (name_.empty()) {
    // Reads the member's field and not its Name(), since a member with an empty name could find
    // itself and recurse without end.
    if (const Enumeration* member = GetMemberByID(Type(), id_)) name_ = member->name_;
  }
  return name_;
}

std::string Enumeration::ToString() const {
  return fmt::format("{0}, ID: {1}, Name: {2}", Type().fullName, id_, Name());
}

int Enumeration::GetHashCode() const {
  const auto typeHash = static_cast<unsigned>(std::hash<std::string>{}(Type().fullName));
  // Type and number are what Equals() compares, so equal values hash alike. The unsigned product
  // may wrap, where a signed one would be undefined.
  return static_cast<int>(static_cast<unsigned>(id_) * 397U ^ typeHash);
}

const Enumeration* Enumeration::GetMemberByID(const EnumerationType& type, int id) {
  const auto found = std::ranges::find(type.members, id, &Enumeration::ID);
  return found == type.members.end() ? nullptr : *found;
}

const Enumeration* Enumeration::GetMemberByName(const EnumerationType& type, std::string_view name) {
  const auto found = std::ranges::find(type.members, name, &Enumeration::Name);
  return found == type.members.end() ? nullptr : *found;
}

}  // namespace KVX_Framework
