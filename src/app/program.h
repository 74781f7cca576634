#pragma once

#include <functional>

namespace app {

/// Runs the body of a program that holds the game, and gives its exit status. A failure is one line in the
/// log.
int RunProgram(const std::function<void()>& body);

}  // namespace app
