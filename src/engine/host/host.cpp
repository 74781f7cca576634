/*
 * Keeps the one current host in a pointer that the constructor sets and the destructor clears.
 */
#include "engine/host/host.h"

#include "engine/core/errors.h"
#include "engine/host/posix/quit_signals.h"

namespace engine {
namespace {

Host* current = nullptr;

}  // namespace

Host& Host::Current() {
  if (!current) throw std::logic_error("There is no host");
  return *current;
}

Host::Host(const HostOptions& options, Device device)
    : dataFolder_(options.dataFolder), settings_(options.settings), device_(std::move(device)) {
  // A constructor that throws runs no destructor of its class, so the first host stays current.
  if (current) throw std::logic_error("There is a host already");
  device_.Override(settings_);
  current = this;
}

Host::~Host() { current = nullptr; }

bool Host::IsClosing() const { return quitRequested_ || HasQuitSignalCome() || HasContentFailed(); }

}  // namespace engine
