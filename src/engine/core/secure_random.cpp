/*
 * Fills a string with random bytes from the kernel, asking again until all of them have arrived.
 */
#include "engine/core/secure_random.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <sys/random.h>

namespace engine {

std::string SecureRandomBytes(int count) {
  // A negative count gives an empty string, as 0 does.
  std::string bytes(std::size_t(std::max(count, 0)), '\0');
  for (std::size_t filled = 0; filled < bytes.size();) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    // A signal can interrupt the call before it gives anything; that is a reason to retry, so it
    // is tested before the failures.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error("The system has no random bytes to give");
    filled += std::size_t(got);
  }
  return bytes;
}

}  // namespace engine
