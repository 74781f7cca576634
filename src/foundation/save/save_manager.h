#pragma once

#include "foundation/save/global_vars.h"
#include "foundation/save/save_persistence.h"
#include "foundation/save/save_tools.h"

namespace Glimmerbark::VeziRivezurev {

/// The player's progress, as named and typed variables (docs/saves.md). It starts itself on first use.
///
///     const int coins = SaveManager::GetPersistentVariable("Currencies", "Coins", 0);
///     SaveManager::SetPersistentVariable("Currencies", "Coins", coins + 10);
///
/// A variable is named by its collection and name, by its GUID, or by an `index` text: "Collection:Name" or
/// the GUID exactly as authored.
class SaveManager : public SavePersistence, public SaveTools, public GlobalVars {
 public:
  /// The collection that is never editable.
  static constexpr std::string_view idToDelete = "ToDelete";

  // Null when there is no such variable. A definition stays where it is for the whole run.
  static VariableBase* GetPersistentVariableBase(const engine::Guid& id);
  static VariableBase* GetPersistentVariableBase(std::string_view index);
  static VariableBase* GetPersistentVariableBase(std::string_view collection, std::string_view name);

  /// Whether the variable is defined, with or without a value of the player's.
  template <class... Name>
  static bool ExistPersistentVariable(const Name&... name) {
    return GetPersistentVariableBase(name...) != nullptr;
  }
  static bool ExistCollection(std::string_view name);

  // `fallback` is given only for a variable that is not defined: a defined one has its own default. `def`
  // becomes true unless the value is the player's.
  template <class T>
  static Saved<T> GetPersistentVariable(std::string_view collection, std::string_view name,
                                        const T& fallback) {
    return Read(GetPersistentVariableBase(collection, name), fallback);
  }
  template <class T>
  static Saved<T> GetPersistentVariable(std::string_view collection, std::string_view name, bool& def,
                                        const T& fallback) {
    return Read(GetPersistentVariableBase(collection, name), fallback, &def);
  }
  template <class T>
  static Saved<T> GetPersistentVariable(const engine::Guid& id, const T& fallback) {
    return Read(GetPersistentVariableBase(id), fallback);
  }
  template <class T>
  static Saved<T> GetPersistentVariable(const engine::Guid& id, bool& def, const T& fallback) {
    return Read(GetPersistentVariableBase(id), fallback, &def);
  }
  template <class T>
  static Saved<T> GetPersistentVariable(std::string_view index, const T& fallback) {
    return Read(GetPersistentVariableBase(index), fallback);
  }
  template <class T>
  static Saved<T> GetPersistentVariable(std::string_view index, bool& def, const T& fallback) {
    return Read(GetPersistentVariableBase(index), fallback, &def);
  }

  // A write to a variable that is not defined is dropped, with an error unless it was named by a text. So is,
  // silently, a record written to a plain variable or a plain value written to a record's.
  template <class T>
  static void SetPersistentVariable(std::string_view collection, std::string_view name, const T& value) {
    SetPersistentVariable(IdOf(collection, name), value);
  }
  template <class T>
  static void SetPersistentVariable(const engine::Guid& id, const T& value) {
    Write(FindOrComplain(id), value);
  }
  template <class T>
  static void SetPersistentVariable(std::string_view index, const T& value) {
    Write(GetPersistentVariableBase(index), value);
  }

 private:
  static engine::Guid IdOf(std::string_view collection, std::string_view name);
  static VariableBase* FindOrComplain(const engine::Guid& id);

  template <class T>
  static Saved<T> Read(const VariableBase* variable, const T& fallback, bool* def = nullptr) {
    if (def) *def = !variable || !variable->saved();
    return variable ? variable->GetValue<Saved<T>>() : Saved<T>(fallback);
  }

  template <class T>
  static void Write(VariableBase* variable, const T& value) {
    if (variable && PlainType<T> == (variable->idType != TypeData::Null)) variable->SetValue(value);
  }
};

/// Names for new variables.
struct IdGenerator {
  static engine::Guid Generate() { return engine::Guid::NewGuid(); }
  static constexpr int lastDigit(int n) { return n % 10; }
};

}  // namespace Glimmerbark::VeziRivezurev

using Glimmerbark::VeziRivezurev::SaveManager;
