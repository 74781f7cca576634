/*
 * Fills, hashes and converts the stored form of a declaration. The guid is turned into text on the
 * way in and parsed again only on conversion to a `VariableRev`. Hashing goes over the same
 * `Fields` as the equality operator, so equal declarations hash alike.
 */
#include "foundation/save/variable_disk.h"

#include "engine/core/hash.h"

void VariableDisk::Describe(engine::Type<VariableDisk>& type) {
  type.Field("idVariable", &VariableDisk::idVariable)
      .Field("variableName", &VariableDisk::variableName)
      .Field("defaultValue", &VariableDisk::defaultValue)
      .Field("typeData", &VariableDisk::typeData)
      .Field("collectionName", &VariableDisk::collectionName)
      .Field("description", &VariableDisk::description);
}

VariableDisk::VariableDisk(std::string name, std::string defaultText, TypeData type, std::string collection,
                           std::string about, engine::Guid id) {
  // The collection comes first here but fourth in the constructor. Both are strings, so a mixed-up
  // order would still compile and put the texts in the wrong fields.
  AssignValues(std::move(collection), std::move(name), std::move(defaultText), type, std::move(about), id);
}

void VariableDisk::AssignValues(std::string collection, std::string name, std::string defaultText,
                                TypeData type, std::string about, engine::Guid id) {
  idVariable = id.ToString();
  variableName = std::move(name);
  defaultValue = std::move(defaultText);
  typeData = type;
  collectionName = std::move(collection);
  description = std::move(about);
}

std::size_t VariableDisk::GetHashCode() const {
  return std::apply([](const auto&... fields) { return engine::HashOf(fields...); }, Fields());
}

VariableDisk::operator Glimmerbark::VeziRivezurev::VariableRev() const {
  // The order must follow the constructor of `VariableRev`, with the name first and the collection
  // fourth.
  return {variableName, defaultValue, typeData, collectionName, description, engine::Guid::Parse(idVariable)};
}
