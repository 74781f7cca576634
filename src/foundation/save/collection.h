#pragma once

#include <string>
#include <vector>

#include "engine/core/guid.h"
#include "engine/core/ordered_map.h"

namespace Glimmerbark::VeziRivezurev {

class VariableBase;

/// A named group of save variables. Groups are equal and ordered by their names alone.
class Collection {
 public:
  Collection() = default;
  Collection(std::string name, const std::vector<VariableBase>& definitions);

  std::string nameCollection;
  std::string description;
  engine::OrderedMap<std::string, engine::Guid> VarsID;
  /// In the order in which they were attached.
  std::vector<engine::Guid> Vars;

  const std::string& Description() const { return description; }

  /// Throws `std::invalid_argument` at a name that is already attached.
  void AddVarsID(const std::vector<VariableBase>& definitions);
  /// Attaching again changes nothing, and the first variable of a name keeps it.
  void AddVarID(const VariableBase& definition);

  /// The empty GUID for a name that is not attached.
  engine::Guid GetVariableID(std::string_view name) const;
  VariableBase* GetVariable(std::string_view name) const { return GetVariable(GetVariableID(name)); }
  VariableBase* GetVariable(const engine::Guid& id) const;
  std::vector<VariableBase*> GetVariables() const;
  std::vector<VariableBase*> GetListVariables() const { return GetVariables(); }

  bool ContainVariable(const engine::Guid& id) const;
  bool ContainVariable(std::string_view name) const { return VarsID.contains(name); }
  bool ContainVariable(const VariableBase& definition) const;

  /// Whether every variable is the authors' own, and none is some system's.
  bool IsEditable() const;

  int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
  bool operator==(const Collection& other) const { return nameCollection == other.nameCollection; }
  std::size_t GetHashCode() const { return std::hash<std::string>{}(nameCollection); }
};

/// All the groups, with an index of their names.
class CollectionController {
 public:
  std::vector<Collection> Collections;
  engine::OrderedMap<std::string, int> CollectionsNames;

  /// -1 for a name that is not indexed.
  int GetCollectionListID(std::string_view name) const;
  /// Also finds a group that is not indexed yet.
  Collection* GetCollection(std::string_view name);
  bool CollectionExist(std::string_view name) { return GetCollection(name) != nullptr; }
  /// Throws `ContentError` for a name that is already indexed.
  void ReindexColection(const Collection* collection, int index);
};

}  // namespace Glimmerbark::VeziRivezurev
