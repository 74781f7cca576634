#include "shell/connectivity/internet_manager.h"

#include "engine/host/application.h"
#include "engine/host/network.h"
#include "engine/net/web_request.h"
#include "engine/prelude.h"
#include "engine/scene/sole_instance.h"
#include "engine/ui/events/player_action.h"

using namespace engine;

namespace {

/// A request that is given up when its routine is.
class ProbeRequest {
 public:
  ProbeRequest(std::string url, int timeout)
      : sent(WebRequest::Send({.method = "HEAD", .url = std::move(url), .timeout = float(timeout)})) {}
  ProbeRequest(const ProbeRequest&) = delete;
  ~ProbeRequest() { sent->Abort(); }

  const std::shared_ptr<WebRequest> sent;
};

}  // namespace

void InternetManager::Describe(Type<InternetManager>& type) {
  type.Field("testUrl", &InternetManager::testUrl).Field("timeout", &InternetManager::timeout);
}

void InternetManager::OnCreate() {
  if (!ClaimInstance(instance_, *this)) return;
  testUrl = Application::GetSettings().Text("servers.connectivity", testUrl);
  Host::Current().Net().AnswerInProcess(std::string(kDefaultTestUrl),
                                        [](const HttpRequest&) { return HttpReply::Answered(204); });
}

// The answer goes on with the asking of the request: what it opens for a player's tap was asked for.
void InternetManager::CheckConnection(Callback<bool> callback) {
  StartRoutine(Probe(engine::PlayerAction::Carry(std::move(callback))));
}

Routine InternetManager::Probe(Callback<bool> callback) {
  bool connected = false;
  if (Application::IsNetworkReachable()) {
    const ProbeRequest request(testUrl, timeout);
    co_await request.sent;
    connected = request.sent->Succeeded();
  }
  hasConnection_ = connected;
  callback(connected);
}
