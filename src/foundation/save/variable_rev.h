#pragma once

#include "engine/core/guid.h"
#include "foundation/save/value_text.h"

class VariableDisk;

namespace Glimmerbark::VeziRivezurev {

/// Describes a save variable that a feature needs, for review against the definitions.
class NewVariableGenericInfo {
 public:
  std::string collectionName;
  std::string variableName;
  std::string defValueString;
  std::string description;
  engine::Guid idVariable;
  TypeData typeData = TypeData::Int;

  bool operator==(const NewVariableGenericInfo&) const = default;

 protected:
  NewVariableGenericInfo() = default;
};

/// A declaration whose default is a text.
class VariableRev : public NewVariableGenericInfo {
 public:
  VariableRev(std::string name, std::string defaultValue, TypeData type, std::string collection,
              std::string about, engine::Guid id);

  void AssignValues(std::string collection, std::string name, std::string defaultValue, TypeData type,
                    std::string about, engine::Guid id);
  std::size_t GetHashCode() const;
  explicit operator VariableDisk() const;
};

/// A declaration whose default is a value. A record that sets `static constexpr bool kDeclaredAsText` is
/// declared by its `ToString()` instead of its JSON.
template <class T>
class NewVariableInfo : public NewVariableGenericInfo {
 public:
  // The three texts are moved from below; the check does not see that in a template.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  NewVariableInfo(std::string collection, std::string name, T value, std::string about, engine::Guid id)
      : defaultValue(std::move(value)) {
    typeData = PersistentTypeData::GetEnumFromType<T>();
    collectionName = std::move(collection);
    variableName = std::move(name);
    description = std::move(about);
    idVariable = id;
    if constexpr (requires { T::kDeclaredAsText; }) {
      defValueString = defaultValue.ToString();
    } else {
      defValueString = WriteValueText(defaultValue);
    }
  }

  T defaultValue;
};

}  // namespace Glimmerbark::VeziRivezurev
