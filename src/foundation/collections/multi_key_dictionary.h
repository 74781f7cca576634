#pragma once

#include "engine/core/ordered_map.h"

/// A map of maps. Indexing with a new first key adds an empty inner map.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public engine::OrderedMap<T1, engine::OrderedMap<T2, T3>> {
 public:
  /// Adds nothing.
  bool ContainsKey(const T1& key1, const T2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};
