/*
 * Fills, hashes and converts a declaration that holds its id as a guid. The constructor passes its
 * arguments to `AssignValues` in another order, collection first.
 */
#include "foundation/save/variable_rev.h"

#include "engine/core/hash.h"
#include "foundation/save/variable_disk.h"

namespace Glimmerbark::VeziRivezurev {

VariableRev::VariableRev(std::string name, std::string defaultValue, TypeData type, std::string collection,
                         std::string about, engine::Guid id) {
  AssignValues(std::move(collection), std::move(name), std::move(defaultValue), type, std::move(about), id);
}

void VariableRev::AssignValues(std::string collection, std::string name, std::string defaultValue,
                               TypeData type, std::string about, engine::Guid id) {
  collectionName = std::move(collection);
  variableName = std::move(name);
  defValueString = std::move(defaultValue);
  typeData = type;
  description = std::move(about);
  idVariable = id;
}

// Uses three of the six fields that equality compares. Equal declarations still hash alike, while
// two that differ only in default text share a hash and are told apart by equality.
std::size_t VariableRev::GetHashCode() const {
  return engine::HashOf(idVariable, variableName, collectionName);
}

VariableRev::operator VariableDisk() const {
  return {variableName, defValueString, typeData, collectionName, description, idVariable};
}

}  // namespace Glimmerbark::VeziRivezurev
