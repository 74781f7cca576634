/*
 * Looks a product up by searching `Products()` from the front, so the first match wins.
 */
#include "services/store/store.h"

#include <algorithm>

namespace services {

const Product* Store::WithId(std::string_view id) const {
  const auto found = std::ranges::find(Products(), id, &Product::id);
  return found == Products().end() ? nullptr : &*found;
}

}  // namespace services
