#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/random/subtractive_generator.h"

namespace Utility::ListExtentions {

/// Swaps every position with any position, which favours some orders. The tiles are dealt with it, bias
/// included.
template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[engine::Random::Range(0, count)], list[i]);
}

}  // namespace Utility::ListExtentions

namespace ListExtensionMethods {

template <class T>
void Swap(std::vector<T>& list, int itemA, int itemB) {
  std::swap(list.at(itemA), list.at(itemB));
}

/// An even shuffle that leaves the first `keep` elements in place, and the game's shared draws as they were.
template <class T>
void Shuffle(std::vector<T>& list, int keep = 0) {
  Glimmerbark::SubtractiveGenerator generator(static_cast<std::int32_t>(engine::Random::IdentifierBits()));
  for (int n = static_cast<int>(list.size()); n > keep + 1; --n)
    Swap(list, keep + generator.Next(n - keep), n - 1);
}

}  // namespace ListExtensionMethods
