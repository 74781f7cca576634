/*
 * Decides whether a request is refused at once, answered by a registered responder or passed to
 * the subclass's Transmit. A refusal too comes back as a finished transfer or a ready future.
 */
#include "engine/host/network.h"

#include <cerrno>
#include <utility>

namespace engine {

void Network::AnswerInProcess(std::string url, Responder responder) {
  responders_.insert_or_assign(std::move(url), std::move(responder));
}

std::shared_ptr<HttpTransfer> Network::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>();
  // Responders come after this test, so they fail offline too, but before the scheme test, so
  // their addresses may have any form.
  if (!reachable_) {
    transfer->Finish(HttpReply::Failed("The network is unreachable"));
  } else if (const auto found = responders_.find(request.url); found != responders_.end()) {
    transfer->Finish(found->second(request));
  } else if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
    transfer->Finish(HttpReply::Failed("Not an http or https address"));
  } else {
    Transmit(std::move(request), transfer);
  }
  return transfer;
}

std::future<UdpReply> Network::Exchange(UdpRequest request) {
  if (reachable_) return Transmit(std::move(request));
  std::promise<UdpReply> refusal;
  refusal.set_value({.errorCode = ENETUNREACH});
  return refusal.get_future();
}

}  // namespace engine
