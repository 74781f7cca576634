/*
 * Keeps a declaration as an asset with its id as text, and compares and hashes it by its six
 * described fields alone, leaving out whatever the asset base holds.
 */
#pragma once

#include "engine/assets/asset.h"
#include "foundation/save/variable_rev.h"

/// The stored form of one declaration of a save variable.
class VariableDisk : public engine::Asset {
 public:
  using TypeData = Glimmerbark::VeziRivezurev::TypeData;

  static void Describe(engine::Type<VariableDisk>& type);

  // Leaves the texts empty and the type `Int`, until the fields are set one by one or through
  // `AssignValues`.
  VariableDisk() = default;
  VariableDisk(std::string name, std::string defaultText, TypeData type, std::string collection,
               std::string about, engine::Guid id);

  std::string idVariable;
  std::string variableName;
  std::string defaultValue;
  TypeData typeData = TypeData::Int;
  std::string collectionName;
  std::string description;

  void AssignValues(std::string collection, std::string name, std::string defaultText, TypeData type,
                    std::string about, engine::Guid id);
  bool operator==(const VariableDisk& other) const { return Fields() == other.Fields(); }
  std::size_t GetHashCode() const;
  explicit operator Glimmerbark::VeziRivezurev::VariableRev() const;

 private:
  using Text = const std::string&;

  // The texts are references into this object, so the tuple must be used while the object lives.
  std::tuple<Text, Text, Text, TypeData, Text, Text> Fields() const {
    return {idVariable, variableName, defaultValue, typeData, collectionName, description};
  }
};
