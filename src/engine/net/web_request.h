#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/host/http_transfer.h"

namespace engine {

/// An HTTP request that has been sent. However it ends, that is on the main thread in a later frame:
///
///     auto probe = WebRequest::Send({.method = "HEAD", .url = address, .timeout = 5});
///     co_await probe;
///     if (!probe->Succeeded()) LogWarning(probe->Error());
///
/// It goes on when nobody keeps it.
class WebRequest : public AsyncOperation {
 public:
  using Handler = Callback<const WebRequest&>;

  static std::shared_ptr<WebRequest> Send(HttpRequest request, Handler onDone = {});
  static std::shared_ptr<WebRequest> Get(std::string url, Handler onDone = {});

  const std::string& Url() const { return url_; }
  /// The share of the reply that has arrived, 0..1.
  float DownloadProgress() const { return transfer_->Progress(); }

  HttpResult Result() const { return reply_.result; }
  bool Succeeded() const { return reply_.result == HttpResult::Success; }
  /// 0 when no server answered.
  int ResponseCode() const { return reply_.status; }
  /// The body's bytes, also of a reply with an error status.
  const std::string& Text() const { return reply_.body; }
  /// Empty unless the request failed.
  const std::string& Error() const { return reply_.error; }

  /// Unless it is done already, it ends in the next frame with a connection error.
  void Abort() { transfer_->Cancel(); }

 private:
  friend class WebSystem;

  WebRequest(HttpRequest request, Handler onDone);
  std::optional<HttpReply> TakeOutcome();
  /// Ends the request if its outcome is known.
  void Poll();

  std::string url_;
  std::optional<double> deadline_;
  std::shared_ptr<HttpTransfer> transfer_;
  Handler onDone_;
  HttpReply reply_;
};

}  // namespace engine
