#pragma once

#include <string>

namespace engine {

/// Bytes that nobody can foresee, also in a run with a seed. Throws `std::runtime_error` when there are none.
std::string SecureRandomBytes(int count);

}  // namespace engine
