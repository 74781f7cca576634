#pragma once

#include <concepts>
#include <string_view>

#include "pipkin/core/name_hash.h"

namespace Pipkin {

/// A parameter that takes a name, or its `NameHash` from a caller who has kept that.
struct HashedName {
  HashedName(int hash) : hash(hash) {}
  template <std::convertible_to<std::string_view> Text>
  HashedName(const Text& name) : hash(NameHash(name)) {}

  int hash;
};

}  // namespace Pipkin
