#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/host/http_transfer.h"

namespace engine {

struct UdpRequest {
  std::string host;
  std::uint16_t port = 0;
  std::string datagram;
  /// How long to wait for the answer, in real seconds.
  float timeout = 1;
};

struct UdpReply {
  std::string datagram;
  /// The system's error number; 0 when an answer came.
  int errorCode = 0;
};

/// The device's way out. Main thread only. The game sends its HTTP requests through `WebRequest`.
class Network {
 public:
  using Responder = std::function<HttpReply(const HttpRequest&)>;

  virtual ~Network() = default;

  /// While the network is unreachable, every new request fails at once.
  bool IsReachable() const { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

  /// From now on, requests for exactly this address are answered by `responder` and open no socket.
  void AnswerInProcess(std::string url, Responder responder);

  std::shared_ptr<HttpTransfer> Send(HttpRequest request);

  /// Looks the host up, sends one datagram over IPv4 and receives one, all on another thread.
  std::future<UdpReply> Exchange(UdpRequest request);

 protected:
  virtual void Transmit(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) = 0;
  virtual std::future<UdpReply> Transmit(UdpRequest request) = 0;

 private:
  std::map<std::string, Responder> responders_;
  bool reachable_ = true;
};

}  // namespace engine
