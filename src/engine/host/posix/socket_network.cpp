/*
 * Passes HTTP requests to a curl worker created at first need, and runs each UDP exchange on a
 * thread of its own. An exchange connects a socket, sends one datagram and waits for one; the
 * first step to fail ends it with an error number.
 */
#include "engine/host/posix/socket_network.h"

#include <cerrno>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/host/posix/curl_worker.h"
#include "engine/host/posix/descriptor.h"

namespace engine {
namespace {

/// Gives the error number, or 0.
int Connect(const Descriptor& socket, const UdpRequest& request) {
  if (!socket.IsOpen()) return errno;
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  // getaddrinfo has error codes of its own, so a failed lookup is reported as EHOSTUNREACH.
  if (getaddrinfo(request.host.c_str(), std::to_string(request.port).c_str(), &wanted, &found) != 0) {
    return EHOSTUNREACH;
  }
  // Connecting a datagram socket sends nothing but fixes the peer, so send needs no address and
  // recv accepts datagrams from that peer only.
  const int error = connect(socket.Number(), found->ai_addr, found->ai_addrlen) == 0 ? 0 : errno;
  freeaddrinfo(found);
  return error;
}

UdpReply Receive(const Descriptor& socket, float timeout) {
  pollfd readable{.fd = socket.Number(), .events = POLLIN};
  // The time-out is turned into milliseconds, 1.5 becoming 1500.
  if (TEMP_FAILURE_RETRY(poll(&readable, 1, int(timeout * 1000))) <= 0) return {.errorCode = ETIMEDOUT};
  // 65536 bytes exceed the largest UDP payload over IPv4, so no answer is cut short.
  std::string datagram(1 << 16, '\0');
  const ssize_t size = recv(socket.Number(), datagram.data(), datagram.size(), MSG_DONTWAIT);
  return size < 0 ? UdpReply{.errorCode = errno} : UdpReply{datagram.substr(0, size)};
}

UdpReply ExchangeDatagrams(const UdpRequest& request) {
  const Descriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (const int error = Connect(socket, request)) return {.errorCode = error};
  if (send(socket.Number(), request.datagram.data(), request.datagram.size(), 0) < 0)
    return {.errorCode = errno};
  return Receive(socket, request.timeout);
}

}  // namespace

SocketNetwork::SocketNetwork() = default;
SocketNetwork::~SocketNetwork() = default;

void SocketNetwork::Transmit(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
  if (!worker_) {
    const CurlLibrary* curl = CurlLibrary::Open();
    if (!curl) {
      transfer->Finish(HttpReply::Failed("libcurl is not installed"));
      return;
    }
    worker_ = std::make_unique<CurlWorker>(*curl);
  }
  worker_->Add(std::move(request), std::move(transfer));
}

std::future<UdpReply> SocketNetwork::Transmit(UdpRequest request) {
  // The future of std::async waits in its destructor, so dropping it blocks until the exchange is
  // over.
  return std::async(std::launch::async, ExchangeDatagrams, std::move(request));
}

}  // namespace engine
