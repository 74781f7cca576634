#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

/// One section of a multipart body. With a file name it is sent as a file.
struct FormSection {
  std::string name;
  std::string data;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
  /// When there are any, they are sent as a multipart body in place of `body`.
  std::vector<FormSection> sections;
  /// In seconds of the host's unscaled time. With 0, only a connection that has stalled for a minute gives
  /// up.
  float timeout = 0;
  std::size_t maxReplyBytes = 64 << 20;
};

/// A status of 400 or more is a protocol error; a reply that is too large is a data-processing error.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpReply {
  HttpResult result = HttpResult::InProgress;
  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// Empty exactly when the request succeeded.
  std::string error;

  /// What a server answered, with the result and error text that go with its status.
  static HttpReply Answered(int status, std::string body = {});
  static HttpReply Failed(std::string error, HttpResult result = HttpResult::ConnectionError);
};

/// A request on its way, shared by the thread that carries it and the one that waits for it.
class HttpTransfer {
 public:
  bool IsDone() const { return done_; }
  /// The share of the reply that has arrived, 0..1.
  float Progress() const { return progress_; }
  /// Only once it is done.
  HttpReply TakeReply() { return std::move(reply_); }
  void Cancel() { cancelled_ = true; }

  // For the carrier.
  bool IsCancelled() const { return cancelled_; }
  void SetProgress(float progress) { progress_ = progress; }
  void Finish(HttpReply reply);

 private:
  HttpReply reply_;
  std::atomic<float> progress_ = 0;
  std::atomic<bool> done_ = false;
  std::atomic<bool> cancelled_ = false;
};

}  // namespace engine
