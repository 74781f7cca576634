#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/server.h"

namespace {

constexpr int kUsualPort = 3979;

/// Prints the game's settings as its one line of output, and serves until it is interrupted.
void Serve(backend::ServerOptions options) {
  // The server's threads inherit the mask, so these signals reach nothing but the wait below.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  options.onAnswered = [](const std::string& line) { std::cerr << line << '\n'; };
  const backend::Server server(std::move(options));
  std::cerr << "Listening on " + server.Url() + "\n";
  std::cout << server.GameSettings() << std::endl;
  int received = 0;
  sigwait(&stops, &received);
}

}  // namespace

int main(int count, char** words) {
  try {
    backend::ServerOptions options{.port = kUsualPort};
    CLI::App app("Stands in for the maker's servers, on this machine only.");
    app.add_option("--data", options.dataFolder, "The folder that the replies come from")
        ->capture_default_str();
    app.add_option("--port", options.port, "0 takes any that is free")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    CLI11_PARSE(app, count, words);
    Serve(std::move(options));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
