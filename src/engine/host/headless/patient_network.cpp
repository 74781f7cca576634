/*
 * Sends a request over the socket network, then holds the caller in real time until it is done or
 * the wait is over.
 */
#include "engine/host/headless/patient_network.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

void PatientNetwork::Transmit(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
  using std::chrono::steady_clock;
  // A time-out of 3 under a patience of 10 waits 3 seconds; a time-out of 0 leaves the patience
  // alone to decide.
  const std::chrono::duration<float> wait(request.timeout > 0 ? std::min(request.timeout, patience_)
                                                              : patience_);
  const steady_clock::time_point start = steady_clock::now();
  SocketNetwork::Transmit(std::move(request), transfer);
  while (!transfer->IsDone() && steady_clock::now() - start < wait) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace engine
