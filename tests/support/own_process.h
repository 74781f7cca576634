#pragma once

#include <functional>
#include <ostream>
#include <sstream>

namespace test {

/// Runs `launch` in a process of its own, as `InOwnProcess` does, and gives back what it wrote to `said`.
std::istringstream FromOwnProcess(const std::function<void(std::ostream& said)>& launch);

}  // namespace test
