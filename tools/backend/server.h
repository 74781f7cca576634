#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace backend {

/// The data folder that comes with the project.
std::filesystem::path SampleData();

struct ServerOptions {
  std::filesystem::path dataFolder = SampleData();
  /// 0 takes any that is free.
  int port = 0;
  /// Hears of each answer: "POST /graphql 200". It is called on the server's threads, one call at a time.
  std::function<void(const std::string&)> onAnswered;
};

/// All of the maker's servers on one loopback port. It serves, on threads of its own, for as long as it
/// lives.
class Server {
 public:
  /// Throws `std::runtime_error` when the port is taken or the folder is missing.
  explicit Server(ServerOptions options = {});
  ~Server();

  /// "http://127.0.0.1:" and the port.
  const std::string& Url() const;
  /// The text of a settings file that points the game at this server.
  std::string GameSettings() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace backend
