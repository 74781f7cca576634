/*
 * Records quit signals in an atomic flag that nothing resets.
 */
#include "engine/host/posix/quit_signals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchQuitSignals() {
  // The flags stay 0, without SA_RESTART, so an interrupted read returns EINTR.
  struct sigaction action {};
  action.sa_handler = [](int) { signalled = true; };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool HasQuitSignalCome() { return signalled; }

}  // namespace engine
