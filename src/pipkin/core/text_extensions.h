#pragma once

#include <string>
#include <string_view>

#include "engine/types/type.h"

namespace Pipkin {
inline namespace CoreExtensions {

/// "ExtraSlot" gives "Extra Slot".
std::string AddSpaces(std::string_view text);

/// From the first "[" to the last "]" that no ")" comes before; empty when there is no such pair.
std::string FindStringInsideBrackets(std::string_view text);

std::string ValueToString(const engine::ValueType& type, const void* value, int depth);

/// The described fields, one to a line, for the log. `depth` is the level that it starts at, of ten at most.
template <class T>
std::string ObjectToString(const T& object, int depth = 0) {
  return ValueToString(engine::kValueType<T>, &object, depth);
}

}  // namespace CoreExtensions
}  // namespace Pipkin
