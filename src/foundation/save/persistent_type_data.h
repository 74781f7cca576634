#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace Glimmerbark::VeziRivezurev {

/// A value has no conversion to the type that was asked for.
struct InvalidCastError : std::logic_error {
  using logic_error::logic_error;
};

/// A value of a plain type. The index of each alternative is its type code.
using PlainValue = std::variant<int, float, std::string, bool, engine::DateTime, double>;

/// `T`, with every kind of text as a `std::string`, so that a literal can be saved.
template <class T>
using Saved = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

/// The type codes of save variables and the texts of their values. Both are part of the save format.
class PersistentTypeData {
 public:
  /// `Null` stands for every other type, and is stored as field JSON. The rest are the plain codes.
  enum class TypeData { Null = 99, Int = 0, Float = 1, String = 2, Bool = 3, DateTime = 4, Double = 5 };

  /// Nothing is widened: an enumeration and an integer of another width are `Null`.
  template <class T>
  static constexpr TypeData GetEnumFromType() {
    if (std::is_same_v<T, int>) return TypeData::Int;
    if (std::is_same_v<T, float>) return TypeData::Float;
    if (std::is_same_v<Saved<T>, std::string>) return TypeData::String;
    if (std::is_same_v<T, bool>) return TypeData::Bool;
    if (std::is_same_v<T, engine::DateTime>) return TypeData::DateTime;
    if (std::is_same_v<T, double>) return TypeData::Double;
    return TypeData::Null;
  }

  /// `Null` gives the type of its JSON text; a number that is no code gives null.
  static const std::type_info* GetTypeFromEnum(TypeData enumData);

  static std::string TextOf(const PlainValue& value);

  /// Throws `FormatError` or `std::overflow_error`, and `InvalidCastError` for a type that is not plain.
  static PlainValue Parse(std::string_view text, const std::type_info& type);

  /// Whether a variable of that code could read the text back.
  static bool IsReadable(std::string_view text, TypeData code);

  /// None between a date and a number or flag. A text that does not parse and a number out of range throw.
  static std::optional<PlainValue> Convert(const PlainValue& value, const std::type_info& type);
};

using TypeData = PersistentTypeData::TypeData;

std::vector<engine::EnumMember<TypeData>> ListMembers(TypeData);

template <class T>
concept PlainType = PersistentTypeData::GetEnumFromType<T>()
!= TypeData::Null;

}  // namespace Glimmerbark::VeziRivezurev
