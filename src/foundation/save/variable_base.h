#pragma once

#include "engine/core/event.h"
#include "engine/core/guid.h"
#include "foundation/save/value_text.h"

namespace Glimmerbark {

/// Who declared a save variable.
enum class VarOwner { System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem };

}  // namespace Glimmerbark

namespace Glimmerbark::VeziRivezurev {

class Collection;
class UserVariableBase;
class VariableRev;

/// The definition of one save variable, and the way to the player's value of it.
class VariableBase {
 public:
  using VariableEvent = engine::Callback<>;

  static void Describe(engine::Type<VariableBase>& type);

  std::string idVariable;
  std::string nameVariable;
  std::string description;
  std::string nameCollection;
  VarOwner owner = VarOwner::SaveManagerGUI;
  TypeData idType = TypeData::Int;
  std::string defaultValue;

  /// Raised after every write, also of an unchanged value.
  engine::Event<> ChangeVariableEvent;

  const engine::Guid& IdVariable() const;
  const std::string& StringIdVariable() const { return idVariable; }
  const std::string& NameVariable() const { return nameVariable; }
  const std::string& Description() const { return description; }
  const std::string& NameCollection() const { return nameCollection; }
  const std::string& DefaultValue() const { return defaultValue; }
  VarOwner Owner() const { return owner; }
  TypeData IdType() const { return idType; }
  const std::type_info* DataType() const { return PersistentTypeData::GetTypeFromEnum(idType); }
  std::string FullPath() const { return nameCollection + ":" + nameVariable; }
  const Collection* GetCollection() const;
  VariableRev GetVariableRev() const;

  /// The player's text, else the default text.
  std::string Value() const;
  /// Stores the text unchecked.
  void SetValueText(std::string text);
  /// Whether the player has a text of their own.
  bool saved() const;

  /// A record that was never written reads as `T{}`; ask for a `std::optional` to tell.
  template <class T>
  T GetValue() const {
    return ReadValueText<T>(Value(), idType);
  }
  /// `def` says whether the value is the default one.
  template <class T>
  T GetValue(bool& def) const {
    def = !saved();
    return GetValue<T>();
  }
  template <class T>
  T GetDefaultValue() const {
    return ReadValueText<T>(defaultValue, idType);
  }

  // For tools that know the type only at run time. Without a type they use `DataType`.
  std::optional<PlainValue> GetValue(const std::type_info* type = nullptr) const;
  std::optional<PlainValue> GetDefaultValue(const std::type_info* type = nullptr) const;
  /// Zero for a number, flag or date; none for any other type.
  static std::optional<PlainValue> GetDefaulTypetValue(const std::type_info& type);

  template <class U>
  bool ValidateType(const U&) const {
    return PersistentTypeData::GetEnumFromType<U>() == idType;
  }

  /// A value of another type is converted, with a warning. Where that fails nothing is stored: a missing
  /// conversion is logged, and a text that does not parse or a number out of range throws.
  template <class U>
  void SetValue(const U& data) {
    ValidateType(data) ? SetValueText(WriteValueText(data)) : SetConverted(AsPlain(data));
  }

  int CompareTo(const VariableBase& other) const;
  bool operator==(const VariableBase& other) const;
  std::size_t GetHashCode() const;
  explicit operator UserVariableBase() const;

 private:
  template <class U>
  std::optional<PlainValue> AsPlain([[maybe_unused]] const U& data) const {
    if constexpr (PlainType<U>) {
      return Saved<U>(data);
    } else if constexpr (std::is_enum_v<U>) {
      return idType == TypeData::String ? PlainValue(engine::EnumName(data)) : static_cast<double>(data);
    } else if constexpr (std::is_integral_v<U>) {
      return idType == TypeData::String ? PlainValue(std::to_string(data)) : static_cast<double>(data);
    } else {
      return std::nullopt;
    }
  }

  void SetConverted(const std::optional<PlainValue>& data);
  std::optional<PlainValue> ReadAs(std::string_view text, const std::type_info* type) const;
  const std::type_info& RequireDataType() const;

  mutable engine::Guid guidVariable_;
};

}  // namespace Glimmerbark::VeziRivezurev

using Glimmerbark::VeziRivezurev::VariableBase;
