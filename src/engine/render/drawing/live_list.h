#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The components of one kind that are between their enable and disable steps, in the order they were
/// enabled.
template <class T>
class LiveList {
 public:
  static void Add(T& component) { items_.push_back(component); }
  static void Remove(const T& component) {
    std::erase_if(items_, [&](Ref<T> item) { return item.Id() == component.Id(); });
  }
  static const std::vector<Ref<T>>& Items() { return items_; }

 private:
  static inline std::vector<Ref<T>> items_;
};

}  // namespace engine
