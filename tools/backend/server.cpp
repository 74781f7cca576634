/*
 * Runs the routes of a `Site` on an HTTP server bound to the loopback address. The constructor
 * binds the port, collects the routes, registers them and starts a listening thread, then waits
 * until it runs. A request is translated into the plain `Request`, answered under a lock and
 * copied into the library's response, after which it is reported to the options' callback.
 */
#include "backend/server.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "backend/routes.h"
#include "backend/site.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 16 << 20;

Request Translate(const httplib::Request& from) {
  Request request{.fields = {from.params.begin(), from.params.end()}, .body = from.body};
  // Group 0 is the whole match and is left out, so "/media/a/b.png" gives the captures "a" and
  // "b.png".
  for (std::size_t group = 1; group < from.matches.size(); ++group) {
    request.captures.push_back(from.matches[group]);
  }
  // Header names ignore case in HTTP; lowering them lets a handler look up "authorization"
  // directly.
  for (const auto& [name, value] : from.headers) request.headers[engine::ToLower(name)] = value;
  return request;
}

Reply Answer(const Site::Handler& handler, const Request& request) {
  try {
    return handler(request);
  } catch (const std::exception& error) {
    return {500, error.what()};
  }
}

/// Gives the address.
std::string Bind(httplib::Server& http, int port) {
  // The library's own options would let two stand-ins share a port without a word.
  http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    // This still allows binding again soon after a restart, while old connections linger in the
    // system.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const int bound = port == 0                            ? http.bind_to_any_port(kLoopback)
                    : http.bind_to_port(kLoopback, port) ? port
                                                         : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
  return fmt::format("http://{}:{}", kLoopback, bound);
}

}  // namespace

struct Server::State {
  explicit State(ServerOptions given)
      : options(std::move(given)), site(options.dataFolder, Bind(http, options.port)) {}

  void Serve(const Site::Route& route) {
    // The route is held by reference, so the site's list of routes must not grow once serving is
    // set up.
    const auto serve = [this, &route](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      const Reply reply = Answer(route.handler, Translate(request));
      response.status = reply.status;
      response.set_content(reply.body, reply.contentType);
    };
    route.method == "GET" ? http.Get(route.pattern, serve) : http.Post(route.pattern, serve);
  }

  // The library calls this after the route's handler has returned and let go of the lock, so
  // taking the same mutex does not deadlock.
  void Report(const httplib::Request& request, const httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    if (options.onAnswered)
      options.onAnswered(fmt::format("{} {} {}", request.method, request.path, response.status));
  }

  // The order of these members matters. `site` is built from the address that `Bind` gets out of
  // `http`, and both need `options`. `thread` comes last so that it is destroyed, and thereby
  // joined, before anything it uses.
  ServerOptions options;
  httplib::Server http;
  Site site;
  std::mutex mutex;
  std::jthread thread;
};

std::filesystem::path SampleData() { return SAMPLE_DATA; }

Server::Server(ServerOptions options) {
  if (!is_directory(options.dataFolder))
    throw std::runtime_error("There is no folder " + options.dataFolder.string());
  state_ = std::make_unique<State>(std::move(options));
  // The routes must all be added before the loop below hands out references to them.
  AddAllRoutes(state_->site);
  for (const Site::Route& route : state_->site.Routes()) state_->Serve(route);

  httplib::Server& http = state_->http;
  http.set_post_routing_handler(std::bind_front(&State::Report, state_.get()));
  http.set_payload_max_length(kMaxRequestBytes);
  // An idle connection that is kept alive would hold up the server's end.
  http.set_keep_alive_max_count(1);
  state_->thread = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

// Stopping makes `listen_after_bind` return. Without it, the join in the thread's destructor would
// wait forever.
Server::~Server() { state_->http.stop(); }

const std::string& Server::Url() const { return state_->site.Origin(); }

std::string Server::GameSettings() const { return SettingsFor(Url()); }

}  // namespace backend
