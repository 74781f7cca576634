/*
 * Looks up an object's members without regard to letter case, by a linear search in which the
 * first match in document order wins.
 */
#include "engine/types/loose_members.h"

#include "engine/core/strings.h"

namespace engine {

std::optional<Reader> FindIgnoringCase(const Reader& object, std::string_view member) {
  for (const auto& [name, value] : object.Members()) {
    if (EqualsIgnoreCase(name, member)) return value;
  }
  return std::nullopt;
}

Reader MemberIgnoringCase(const Reader& object, std::string_view member) {
  const auto found = FindIgnoringCase(object, member);
  // When nothing matched, the exact lookup is made for its "is missing" failure.
  return found ? *found : object.Member(member);
}

}  // namespace engine
