#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/timers/real_timer.h"
#include "foundation/save/collection.h"
#include "foundation/save/user_values.h"
#include "foundation/save/variable_base.h"

namespace Glimmerbark::VeziRivezurev {

/// The definitions of all save variables, and the player's values of them. Game code uses `SaveManager`.
class SaveController : public engine::Asset {
 public:
  /// The quiet time after a write, in milliseconds, before the values are serialised.
  static constexpr int saveVarTimer = 3000;

  static void Describe(engine::Type<SaveController>& type);

  /// True from a write until the next serialisation.
  static inline bool dirty = false;

  std::int64_t initialDate = 0;
  /// Never resized once loaded, so pointers to definitions stay good.
  std::vector<VariableBase> Variables;
  CollectionController Collections;

  /// The first definition of a GUID wins.
  void BuildIndexes();

  // A text is matched exactly against the GUID as it was authored.
  VariableBase* GetVariable(const engine::Guid& id);
  VariableBase* GetVariable(std::string_view id);
  bool ExistVariable(const engine::Guid& id) const { return VariablesId_.contains(id); }
  bool ExistVariable(std::string_view id) const { return VariablesStringId_.contains(id); }
  /// The empty GUID when there is no such variable.
  engine::Guid GetVariableID(std::string_view collectionName, std::string_view variableName);
  std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
  std::vector<engine::Guid> VariablesIDFromOwner(VarOwner owner);

  /// Holds entries without a definition too: an update may bring theirs back.
  const std::vector<UserVariableBase>& UserValuesCollection() const { return UserValuesCollection_; }
  void SetUserValuesCollection(std::vector<UserVariableBase> values);

  std::optional<std::string> GetVariableValue(const engine::Guid& id) const;
  /// The one write path. It restarts the quiet time, and raises no change event.
  void SetVariableValue(const engine::Guid& id, std::optional<std::string> text);
  static void StopSaveTimer();

 private:
  /// How content groups the definitions, so that none of them repeats its collection's name.
  struct AuthoredCollection {
    static void Describe(engine::Type<AuthoredCollection>& type);

    std::string name;
    std::string description;
    std::vector<VariableBase> variables;
  };

  void OnLoaded() override;

  static inline engine::RealTimer aTimer_;

  std::vector<AuthoredCollection> authored_;
  std::vector<UserVariableBase> UserValuesCollection_;
  std::unordered_map<engine::Guid, std::size_t> UserValuesCollectionID_;
  std::unordered_map<engine::Guid, std::size_t> VariablesId_;
  engine::OrderedMap<std::string, std::size_t> VariablesStringId_;
};

}  // namespace Glimmerbark::VeziRivezurev
