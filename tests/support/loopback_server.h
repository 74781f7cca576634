#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/http_transfer.h"

namespace test {

/// An address on this machine where nothing listens.
inline constexpr const char* kRefusingUrl = "http://127.0.0.1:1";

struct ReceivedRequest {
  std::string method;
  /// The path and query, as they were sent.
  std::string target;
  std::map<std::string, std::string> headers;
  std::string body;
  /// The decoded query and URL-encoded form.
  std::map<std::string, std::string> fields;
  std::map<std::string, engine::FormSection> sections;
};

struct ServerAnswer {
  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
};

/// A real HTTP server on a free loopback port. Paths without an answer give 404.
class LoopbackServer {
 public:
  using Responder = std::function<ServerAnswer(const ReceivedRequest&)>;

  enum class Security { None, SelfSigned };

  explicit LoopbackServer(Security security = Security::None);
  ~LoopbackServer();

  /// The scheme, "127.0.0.1", the port and the path.
  std::string Url(const std::string& path = {}) const;

  /// For any method.
  void Answer(const std::string& path, ServerAnswer answer);
  /// `responder` runs on one of the server's threads.
  void AnswerWith(const std::string& path, Responder responder);
  /// Requests for the path get no reply while the server lives. See `PatientNetwork::SetPatience`.
  void StaySilent(const std::string& path);

  /// Every request so far, in the order of arrival.
  std::vector<ReceivedRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
