/*
 * Builds the replies for answered and failed requests, and completes a transfer for the thread
 * that waits on it.
 */
#include "engine/host/http_transfer.h"

#include <utility>

#include <fmt/format.h>

namespace engine {

HttpReply HttpReply::Answered(int status, std::string body) {
  if (status < 400) return {HttpResult::Success, status, std::move(body)};
  return {HttpResult::ProtocolError, status, std::move(body), fmt::format("HTTP status {}", status)};
}

HttpReply HttpReply::Failed(std::string error, HttpResult result) {
  return {.result = result, .error = std::move(error)};
}

void HttpTransfer::Finish(HttpReply reply) {
  reply_ = std::move(reply);
  progress_ = 1;
  // Set last, since a waiting thread that sees it may take the reply at once.
  done_ = true;
}

}  // namespace engine
