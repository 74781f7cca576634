/*
 * Builds and throws the error that `Ref::operator->` raises when it finds no target.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace engine {

void ThrowEmptyRef(std::string_view typeName) {
  throw EmptyRefError(fmt::format("used a reference to a {} that is unset or destroyed", typeName));
}

}  // namespace engine
