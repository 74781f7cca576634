#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"

namespace Pipkin {
inline namespace CoreExtensions {

template <class List>
bool IsNullOrEmpty(const List& list) {
  if constexpr (std::is_pointer_v<List>) {
    return !list || std::empty(*list);
  } else {
    return std::empty(list);
  }
}

template <class List>
bool IsInRange(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

/// Draws from the game's shared random numbers.
template <class List>
void Shuffle(List& list) {
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::swap(list[count - 1], list[engine::Random::Range(0, count)]);
  }
}

template <class List, class Selector>
float Sum(const List& list, Selector selector) {
  float sum = 0;
  for (const auto& element : list) sum += std::invoke(selector, element);
  return sum;
}

}  // namespace CoreExtensions

namespace EnumUtils {

/// By rising value.
template <class E>
std::vector<E> GetEnumArray() {
  std::vector<E> values;
  for (const auto& member : engine::EnumMembers<E>()) values.push_back(member.value);
  return values;
}

template <class E>
E GetRandomEnum() {
  const auto& members = engine::EnumMembers<E>();
  return members.at(engine::Random::Range(0, static_cast<int>(members.size()))).value;
}

/// The first member.
template <class E>
E GetDefaultEnum() {
  return engine::EnumMembers<E>().at(0).value;
}

template <class E>
bool IsEnumValid(E value) {
  return engine::ParseEnum<E>(engine::EnumName(value)).has_value();
}

}  // namespace EnumUtils
}  // namespace Pipkin
