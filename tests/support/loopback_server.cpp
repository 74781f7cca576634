/*
 * Runs a real HTTP or HTTPS server on a thread of its own. Each request is copied into a plain
 * struct, recorded, and answered by the responder set for its path. The mutex guards the
 * responders and the recorded requests, which the test and the server's threads share. The
 * constructor returns only once the server is running; at the end, silent paths are released
 * first, then the server is stopped and its thread joined.
 */
#include "support/loopback_server.h"

#include <chrono>
#include <latch>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace test {
namespace {

// Headers and fields may repeat in the request but become maps here, so one value remains for each
// name. Of sections with the same name, the last stays.
ReceivedRequest Describe(const httplib::Request& request) {
  ReceivedRequest received{request.method,
                           request.target,
                           {request.headers.begin(), request.headers.end()},
                           request.body,
                           {request.params.begin(), request.params.end()}};
  for (const auto& [name, file] : request.files) {
    received.sections[name] = {name, file.content, file.filename, file.content_type};
  }
  return received;
}

// The certificate and key are freed on return; the server's TLS context holds its own references
// to them.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // An issuer equal to the subject, with the certificate's own key signing below, is what makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Offsets are seconds from now: it became valid a minute ago and expires in an hour.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  Responder Record(const std::string& path, const ReceivedRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    // Returns a copy, so that the responder runs outside the lock; a silent one would otherwise
    // block all other requests. An unknown path gets an empty responder, which Serve turns into
    // 404.
    return responders[path];
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const ReceivedRequest received = Describe(request);
    // The path is without its query, so "/a?x=1" is answered by the responder for "/a", while the
    // recorded target keeps the query.
    const Responder responder = Record(request.path, received);
    const ServerAnswer answer = responder ? responder(received) : ServerAnswer{404};
    response.status = answer.status;
    response.body = answer.body;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
  }

  std::mutex mutex;
  std::map<std::string, Responder> responders;
  std::vector<ReceivedRequest> requests;
  std::latch closing{1};
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  // Stays the last member: members are destroyed in reverse order, so the thread is joined before
  // the server, latch and mutex that it uses are gone.
  std::jthread thread;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
  const bool secure = security == Security::SelfSigned;
  state_->server = secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
  // An idle connection that is kept alive would hold up the server's end.
  server.set_keep_alive_max_count(1);
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("No loopback port is free");
  state_->origin = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  // It listens within moments of being bound; one that has not after seconds never will.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running()) {
    if (std::chrono::steady_clock::now() > end) {
      // The destructor does not run when the constructor throws, yet state_ is destroyed and joins
      // the thread, so the stop is asked for here.
      server.stop();
      throw std::runtime_error("The loopback server never listened at " + state_->origin);
    }
    std::this_thread::yield();
  }
}

LoopbackServer::~LoopbackServer() {
  // Silent responders wait on this latch. Without the release their threads would never finish,
  // and neither would the join when state_ goes.
  state_->closing.count_down();
  state_->server->stop();
}

std::string LoopbackServer::Url(const std::string& path) const { return state_->origin + path; }

void LoopbackServer::Answer(const std::string& path, ServerAnswer answer) {
  AnswerWith(path, [answer = std::move(answer)](const ReceivedRequest&) { return answer; });
}

void LoopbackServer::AnswerWith(const std::string& path, Responder responder) {
  const std::scoped_lock lock(state_->mutex);
  state_->responders[path] = std::move(responder);
}

void LoopbackServer::StaySilent(const std::string& path) {
  AnswerWith(path, [&closing = state_->closing](const ReceivedRequest&) {
    closing.wait();
    return ServerAnswer{503};
  });
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  // The copy is made under the lock, so the caller can walk through it while more requests arrive.
  return state_->requests;
}

}  // namespace test
