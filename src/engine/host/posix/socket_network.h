#pragma once

#include <memory>

#include "engine/host/network.h"

namespace engine {

class CurlWorker;

/// The real network. Its thread starts, and libcurl is opened, with the first request that needs a socket.
class SocketNetwork : public Network {
 public:
  SocketNetwork();
  ~SocketNetwork() override;

 protected:
  void Transmit(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) override;
  std::future<UdpReply> Transmit(UdpRequest request) override;

 private:
  std::unique_ptr<CurlWorker> worker_;
};

}  // namespace engine
