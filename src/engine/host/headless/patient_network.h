#pragma once

#include "engine/host/posix/socket_network.h"

namespace engine {

/// Real sockets under simulated time. Sending waits for the answer, so it reaches the game in the very next
/// frame however busy the machine is. A server that stays silent for the request's time-out or for the
/// patience, whichever is less, is waited for no longer: frames run on, and the time-out falls in simulated
/// time.
class PatientNetwork : public SocketNetwork {
 public:
  /// In real seconds. With 0, a test can look at requests in flight, and a time-out costs no real time.
  void SetPatience(float seconds) { patience_ = seconds; }

 protected:
  using SocketNetwork::Transmit;
  void Transmit(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) override;

 private:
  float patience_ = 10;
};

}  // namespace engine
