#pragma once

#include "foundation/save/save_manager.h"

namespace Glimmerbark::VeziRivezurev {

/// A typed handle of one save variable. It caches nothing, and may be a static: making it starts no store.
/// Every read of a record gives a new copy, so assign it back after changing it. With a
/// `std::optional<Record>` as `T`, a record that was never written reads as none.
template <class T>
class PersistentVariable {
 public:
  /// Only the GUID in `Token` finds the variable; the names are for the reader. Throws `FormatError`.
  PersistentVariable(std::string_view Token, std::string collection, std::string name, T Def = {})
      : collection_(std::move(collection)),
        name_(std::move(name)),
        defaultValue_(std::move(Def)),
        idVariable_(engine::Guid::Parse(Token)) {}

  const std::string& Collection() const { return collection_; }
  const std::string& Name() const { return name_; }
  /// What `Value` gives when no definition has the GUID.
  const T& DefaultValue() const { return defaultValue_; }
  const engine::Guid& IdVariable() const { return idVariable_; }

  T Value() const { return SaveManager::GetPersistentVariable(idVariable_, defaultValue_); }
  void SetValue(const T& value) const { SaveManager::SetPersistentVariable(idVariable_, value); }

  /// The definition, with its change event; null when there is none.
  VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(idVariable_); }
  /// The value's text as it is stored; empty without a definition.
  std::string ToString() const { return Body() ? Body()->Value() : std::string(); }

  bool Equals(const PersistentVariable& other) const { return Equals(other.Value()); }
  /// Records that have no equality of their own are never equal.
  bool Equals([[maybe_unused]] const T& value) const {
    if constexpr (HasEquality(static_cast<T*>(nullptr))) return Value() == value;
    return false;
  }
  std::size_t GetHashCode() const { return std::hash<std::string>{}(WriteValueText(Value())); }

 private:
  template <class Record>
  static constexpr bool HasEquality(std::optional<Record>*) {
    return std::equality_comparable<Record>;
  }
  static constexpr bool HasEquality(void*) { return std::equality_comparable<T>; }

  std::string collection_;
  std::string name_;
  T defaultValue_;
  engine::Guid idVariable_;
};

}  // namespace Glimmerbark::VeziRivezurev

using Glimmerbark::VeziRivezurev::PersistentVariable;
