#include "engine/core/secure_random.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace engine {

std::string SecureRandomBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
    throw std::runtime_error("The system has no random bytes to give");
  }
  return bytes;
}

}  // namespace engine
