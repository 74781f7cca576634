/*
 * Turns the values of save variables into text and back, and converts them between plain types.
 * Type codes are mapped to C++ types, which then choose the parser. Convert goes through text when
 * either side is a string, and through a double when a number or flag is wanted from another.
 */
#include "foundation/save/persistent_type_data.h"

#include "engine/core/format.h"
#include "engine/core/number_parse.h"
#include "engine/core/rounding.h"
#include "engine/types/field_json.h"

namespace Glimmerbark::VeziRivezurev {
namespace {

std::optional<double> NumberIn(const PlainValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::optional<double> {
        // bool is arithmetic as well, so a flag counts as 1 or 0; texts and dates give none.
        if constexpr (std::is_arithmetic_v<T>) return held;
        return std::nullopt;
      },
      value);
}

int NearestInt(double number) {
  const int nearest = engine::RoundToInt(number);
  // No int equals 3000000000, so that number throws instead of being stored as something else. NaN
  // equals nothing and throws too.
  if (nearest != engine::Round(number)) throw std::overflow_error("The number does not fit an Int");
  return nearest;
}

bool IsRecordText(std::string_view text) {
  // An empty text passes as a record, but a bare JSON number or string does not.
  if (text.empty()) return true;
  const engine::JsonDocument document(text);
  return document.Read().IsObject() || document.Read().IsArray();
}

}  // namespace

std::vector<engine::EnumMember<TypeData>> ListMembers(TypeData) {
  using enum PersistentTypeData::TypeData;
  return {{Int, "Int"},           {Float, "Float"},   {String, "String"}, {Bool, "Bool"},
          {DateTime, "DateTime"}, {Double, "Double"}, {Null, "Null"}};
}

const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData enumData) {
  switch (enumData) {
    case TypeData::Int:
      return &typeid(int);
    case TypeData::Float:
      return &typeid(float);
    case TypeData::String:
    case TypeData::Null:
      return &typeid(std::string);
    case TypeData::Bool:
      return &typeid(bool);
    case TypeData::DateTime:
      return &typeid(engine::DateTime);
    case TypeData::Double:
      return &typeid(double);
  }
  // Reached when a number that is no code, such as 42, was cast to the enumeration.
  return nullptr;
}

std::string PersistentTypeData::TextOf(const PlainValue& value) {
  return std::visit([](const auto& held) { return engine::ToText(held); }, value);
}

PlainValue PersistentTypeData::Parse(std::string_view text, const std::type_info& type) {
  if (type == typeid(int)) return engine::ParseNumber<int>(text);
  if (type == typeid(bool)) return engine::ParseBool(text);
  if (type == typeid(std::string)) return std::string(text);
  if (type == typeid(float)) return engine::ParseNumber<float>(text);
  if (type == typeid(double)) return engine::ParseNumber<double>(text);
  if (type == typeid(engine::DateTime)) return engine::DateTime::Parse(text);
  throw InvalidCastError("A save variable's text has no conversion to that type");
}

bool PersistentTypeData::IsReadable(std::string_view text, TypeData code) try {
  // Null has to be tested first: its type is std::string, and Parse would accept any text for
  // that.
  if (code == TypeData::Null) return IsRecordText(text);
  const std::type_info* type = GetTypeFromEnum(code);
  if (type) Parse(text, *type);
  return type != nullptr;
} catch (const std::exception&) {
  return false;
}

// The order of the tests matters. Text is dealt with first on both sides, so what remains is a
// number, a flag or a date. For example, true becomes the int 1, and 0.5 becomes the flag true.
std::optional<PlainValue> PersistentTypeData::Convert(const PlainValue& value, const std::type_info& type) {
  if (type == typeid(std::string)) return TextOf(value);
  // A text asked for as a type that is not plain throws in Parse, whereas a number asked for as
  // one gives none.
  if (const auto* text = std::get_if<std::string>(&value)) return Parse(*text, type);
  const std::optional<double> number = NumberIn(value);
  // Only a date has no number at this point, and it converts to nothing but itself.
  if (!number) return type == typeid(engine::DateTime) ? std::optional(value) : std::nullopt;
  if (type == typeid(int)) return NearestInt(*number);
  if (type == typeid(float)) return static_cast<float>(*number);
  if (type == typeid(double)) return *number;
  if (type == typeid(bool)) return *number != 0;
  return std::nullopt;
}

}  // namespace Glimmerbark::VeziRivezurev
