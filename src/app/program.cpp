/*
 * Wraps a program's body so that quit signals are caught before it starts and an escaping standard
 * exception becomes a logged failure.
 */
#include "app/program.h"

#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/host/posix/quit_signals.h"

namespace app {

int RunProgram(const std::function<void()>& body) {
  engine::CatchQuitSignals();
  try {
    body();
  } catch (const std::exception& error) {
    engine::LogError(error.what());
    return EXIT_FAILURE;
  }
  // A body that returns normally still fails the program if content failed along the way.
  return engine::HasContentFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace app
