/*
 * Hashes a name's UTF-16 units into two sums, one for even and one for odd positions, then joins
 * them.
 */
#include "pipkin/core/name_hash.h"

#include <cstdint>

#include "engine/core/encoding.h"

namespace Pipkin {

int NameHash(std::string_view text) {
  const std::u16string units = engine::ToUtf16(text);
  std::uint32_t sums[] = {5381, 5381};
  for (std::size_t index = 0; index < units.size() && units[index] != 0; ++index) {
    sums[index % 2] = (sums[index % 2] * 33) ^ units[index];
  }
  // Unsigned, so that overflow wraps around.
  return static_cast<int>(sums[0] + sums[1] * 1566083941U);
}

}  // namespace Pipkin
