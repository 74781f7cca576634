/*
 * Connects a variable's definition with the player's record of it in the `SaveManager` store. The
 * guid parsed from the id text is the key for reads and writes, and the default text stands in
 * when there is no record. Reads by run-time type pass through `ReadAs`; writes of another type
 * pass through `SetConverted` and, if they convert, end in `SetValueText`, which tells the
 * listeners.
 */
#include "foundation/save/variable_base.h"

#include "engine/core/hash.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/variable_rev.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

// Equality and hashing share this tuple, so equal definitions hash alike. It holds references, and
// must not outlive the variable. The cached guid and the event stay out of it.
auto AuthoredFields(const VariableBase& variable) {
  return std::tie(variable.idVariable, variable.nameVariable, variable.nameCollection, variable.idType,
                  variable.owner, variable.defaultValue, variable.description);
}

}  // namespace

void VariableBase::Describe(engine::Type<VariableBase>& type) {
  type.Field("id", &VariableBase::idVariable)
      .Field("name", &VariableBase::nameVariable)
      .Field("description", &VariableBase::description)
      .Field("collection", &VariableBase::nameCollection)
      .Field("owner", &VariableBase::owner)
      .Field("type", &VariableBase::idType)
      .Field("default", &VariableBase::defaultValue);
}

const engine::Guid& VariableBase::IdVariable() const {
  // Parsed at first use and then kept, so the id text must be set before the first call. An id
  // that parses to an empty guid is parsed again each time.
  if (guidVariable_.IsEmpty()) guidVariable_ = engine::Guid::Parse(idVariable);
  return guidVariable_;
}

const Collection* VariableBase::GetCollection() const {
  return SaveManager::Store().Collections.GetCollection(nameCollection);
}

VariableRev VariableBase::GetVariableRev() const {
  return {nameVariable, defaultValue, idType, nameCollection, description, IdVariable()};
}

std::string VariableBase::Value() const {
  // The default applies only when there is no record; a stored empty text is returned as it is.
  return SaveManager::Store().GetVariableValue(IdVariable()).value_or(defaultValue);
}

void VariableBase::SetValueText(std::string text) {
  SaveManager::Store().SetVariableValue(IdVariable(), std::move(text));
  // Raised after the store has the text, so a listener that calls `Value` goes to the updated
  // record.
  ChangeVariableEvent.Invoke();
}

bool VariableBase::saved() const { return SaveManager::Store().GetVariableValue(IdVariable()).has_value(); }

std::optional<PlainValue> VariableBase::GetValue(const std::type_info* type) const {
  return ReadAs(Value(), type);
}

std::optional<PlainValue> VariableBase::GetDefaultValue(const std::type_info* type) const {
  return ReadAs(defaultValue, type);
}

std::optional<PlainValue> VariableBase::GetDefaulTypetValue(const std::type_info& type) {
  if (type == typeid(std::string)) return std::nullopt;
  // A date has no conversion from the number 0 here, and gets its own default instead.
  if (type == typeid(engine::DateTime)) return engine::DateTime();
  return PersistentTypeData::Convert(0, type);
}

std::optional<PlainValue> VariableBase::ReadAs(std::string_view text, const std::type_info* type) const {
  // The type is settled before the text is looked at, so a call without one throws for an unknown
  // type code even when the text is empty.
  const std::type_info& wanted = type ? *type : RequireDataType();
  if (idType == TypeData::Null && text.empty()) return GetDefaulTypetValue(wanted);
  return PersistentTypeData::Parse(text, wanted);
}

// `SetValue` comes here when the types differ, so the warning appears even if the conversion then
// succeeds. Without data or a conversion it logs an error and returns before the store and the
// event are touched.
void VariableBase::SetConverted(const std::optional<PlainValue>& data) {
  engine::LogWarning("The type dont match in {}", nameVariable);
  const std::type_info& type = RequireDataType();
  const auto converted = data ? PersistentTypeData::Convert(*data, type) : std::nullopt;
  if (!converted) return engine::LogError("Invalid Cast in {}!!!", nameVariable);
  SetValueText(PersistentTypeData::TextOf(*converted));
}

const std::type_info& VariableBase::RequireDataType() const {
  if (!DataType()) throw std::invalid_argument(FullPath() + " has no known type code");
  return *DataType();
}

// Orders by the id text, not by the variable's name.
int VariableBase::CompareTo(const VariableBase& other) const {
  return engine::CompareAlphabetically(idVariable, other.idVariable);
}

bool VariableBase::operator==(const VariableBase& other) const {
  return AuthoredFields(*this) == AuthoredFields(other);
}

std::size_t VariableBase::GetHashCode() const {
  return std::apply([](const auto&... fields) { return engine::HashOf(fields...); }, AuthoredFields(*this));
}

VariableBase::operator UserVariableBase() const { return {IdVariable().ToString(), defaultValue}; }

}  // namespace Glimmerbark::VeziRivezurev
