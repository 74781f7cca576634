#pragma once

#include <utility>

#include "engine/core/number_parse.h"
#include "engine/types/field_json.h"
#include "foundation/save/persistent_type_data.h"

namespace Glimmerbark::VeziRivezurev {

/// The text that stands for `value` in a save. An absent record is the empty text.
template <class T>
std::string WriteValueText(const T& value) {
  if constexpr (PlainType<T>) {
    return PersistentTypeData::TextOf(Saved<T>(value));
  } else {
    std::string json = engine::ToJson(value);
    return json == "null" ? std::string() : json;
  }
}

/// The text of a variable of that code, as a `T`. Throws `FormatError`, `std::overflow_error` or `JsonError`
/// for a text that is no `T`, and `InvalidCastError` when a plain variable is read as a record.
template <class T>
T ReadValueText(std::string_view text, TypeData code) {
  if constexpr (std::is_same_v<T, std::string>) {
    return T(text);
  } else {
    if (code == TypeData::Null && text.empty()) return T{};
    if constexpr (PlainType<T>) {
      return std::get<T>(PersistentTypeData::Parse(text, typeid(T)));
    } else if constexpr (std::is_integral_v<T>) {
      const auto number =
          engine::ParseNumber<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(text);
      if (!std::in_range<T>(number)) throw std::overflow_error("The saved number does not fit its type");
      return static_cast<T>(number);
    } else {
      if (code != TypeData::Null) throw InvalidCastError("A plain save variable is read as a record");
      return engine::FromJson<T>(text);
    }
  }
}

}  // namespace Glimmerbark::VeziRivezurev
