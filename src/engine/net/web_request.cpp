/*
 * Starts a transfer on construction and hands the request to the `WebSystem`, which polls it until
 * an outcome is known.
 */
#include "engine/net/web_request.h"

#include <utility>

#include "engine/host/host.h"
#include "engine/host/network.h"
#include "engine/net/web_system.h"
#include "engine/scene/time.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request, Handler onDone) {
  std::shared_ptr<WebRequest> sent(new WebRequest(std::move(request), std::move(onDone)));
  GetSystem<WebSystem>().Watch(sent);
  return sent;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Handler onDone) {
  return Send({.url = std::move(url)}, std::move(onDone));
}

WebRequest::WebRequest(HttpRequest request, Handler onDone) : url_(request.url), onDone_(std::move(onDone)) {
  // Read before `request` is moved into the transfer. A timeout of 0 or less sets no deadline.
  if (request.timeout > 0) deadline_ = Time::UnscaledNow() + request.timeout;
  transfer_ = Host::Current().Net().Send(std::move(request));
}

std::optional<HttpReply> WebRequest::TakeOutcome() {
  // The order decides ties: an abort beats a reply that has arrived, and a reply beats a deadline
  // passed in the same frame.
  if (transfer_->IsCancelled()) return HttpReply::Failed("Request aborted");
  if (transfer_->IsDone()) return transfer_->TakeReply();
  if (!deadline_ || !Time::Reached(Time::UnscaledNow(), *deadline_)) return std::nullopt;
  transfer_->Cancel();
  return HttpReply::Failed("Request timeout");
}

void WebRequest::Poll() {
  std::optional<HttpReply> outcome = TakeOutcome();
  if (!outcome) return;
  reply_ = std::move(*outcome);
  Finish();
  // The reply is stored and the request finished before the handler sees it. The exchange empties
  // `onDone_`, so what the handler captured is released after the call.
  std::exchange(onDone_, {})(*this);
}

}  // namespace engine
