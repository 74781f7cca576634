/*
 * Cuts an enum member's name out of a compiler's spelling: "Color::Red]" gives "Red", "(Color)7]"
 * gives nothing.
 */
#include "engine/core/enum_names.h"

namespace engine::detail {

std::string_view MemberNameIn(std::string_view spelling) {
  spelling.remove_suffix(1);  // The closing bracket.
  const auto separator = spelling.find_last_of(":)");
  return spelling[separator] == ':' ? spelling.substr(separator + 1) : std::string_view{};
}

}  // namespace engine::detail
