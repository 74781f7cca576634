/*
 * Sends requests through the engine's client to a server on the loopback interface and checks
 * replies, failures and callbacks. A request is started by Send or Get and completes while the
 * sandbox runs frames, so a result can be read only after a frame has run. Fetch wraps that
 * sequence for the simple cases. Other tests hold on to requests themselves to look at timeouts,
 * aborts and handlers that send again.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Pair;

class WebRequestTest : public testing::Test {
 protected:
  // Sends a request and runs one frame, which has to be enough for failures as well as for
  // replies. It also checks for each request that an error text is present exactly when the
  // request did not succeed.
  std::shared_ptr<WebRequest> Fetch(HttpRequest request) {
    auto sent = WebRequest::Send(std::move(request));
    EXPECT_FALSE(sent->IsDone());
    sandbox.RunFrames();
    EXPECT_TRUE(sent->IsDone());
    EXPECT_EQ(sent->Error().empty(), sent->Succeeded());
    return sent;
  }

  // Members are destroyed in reverse order, so the sandbox goes first while the server still
  // exists.
  test::LoopbackServer server;
  test::Sandbox sandbox;
};

TEST_F(WebRequestTest, SendsRawBodiesAndHeadersAndFollowsRedirects) {
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string bytes("a\0\xFF", 3);
  // Status 307 obliges the client to repeat the method and body at the new place, so a PUT has to
  // arrive at "/here".
  server.Answer("/moved", {307, "", {{"Location", "/here"}}});
  server.AnswerWith("/here", [](const auto& request) { return test::ServerAnswer{201, request.body}; });
  const auto reply = Fetch({"PUT", server.Url("/moved"), {{"X-Cat", "Miso\r\nX-Smuggled: 1"}}, bytes});
  EXPECT_EQ(reply->ResponseCode(), 201);
  EXPECT_EQ(reply->Text(), bytes);
  EXPECT_EQ(server.Requests().back().method, "PUT");
  // The line break became two spaces, so the value arrives as one header and does not start a
  // second.
  EXPECT_THAT(server.Requests().back().headers, Contains(Pair("X-Cat", "Miso  X-Smuggled: 1")));

  server.Answer("/probe", {200, "not sent"});
  // A reply to HEAD carries no body, whatever the server was told to answer.
  EXPECT_EQ(Fetch({"HEAD", server.Url("/probe")})->Text(), "");
}

TEST_F(WebRequestTest, TellsTheKindsOfFailureApart) {
  server.Answer("/broken", {500, "sorry"});
  server.Answer("/large", {200, std::string(2000, 'x')});
  server.Answer("/escape", {302, "", {{"Location", "file:///etc/passwd"}}});
  const std::pair<std::string, HttpResult> cases[] = {
      {server.Url("/broken"), HttpResult::ProtocolError},
      {server.Url("/large"), HttpResult::DataProcessingError},
      {server.Url("/escape"), HttpResult::ConnectionError},
      {test::kRefusingUrl, HttpResult::ConnectionError},
      {"file:///etc/passwd", HttpResult::ConnectionError},
      {"/no/server/is/set", HttpResult::ConnectionError},
  };
  for (const auto& [url, result] : cases) {
    // The limit of 1000 bytes is what makes the 2000 byte reply fail, as a processing error. An
    // address that is no web address fails as a connection error, whether it is given directly or
    // reached by a redirect.
    EXPECT_EQ(Fetch({.url = url, .maxReplyBytes = 1000})->Result(), result) << url;
  }
}

TEST_F(WebRequestTest, SendsNothingToAServerThatCannotProveItsName) {
  const test::LoopbackServer impostor(test::LoopbackServer::Security::SelfSigned);
  EXPECT_THAT(Fetch({.url = impostor.Url()})->Error(), testing::HasSubstr("certificate"));
  // The connection ends at the certificate check, before any part of the request is sent.
  EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(WebRequestTest, ASilentServerTimesOutInTheHostsTimeOrIsAborted) {
  server.StaySilent("/slow");
  sandbox.GetHost().Net().SetPatience(0);
  const auto limited = WebRequest::Send({.url = server.Url("/slow"), .timeout = 5});
  const auto endless = WebRequest::Get(server.Url("/slow"));
  // Five seconds are 300 frames at 60 a second, so the timeout falls on the frame after these 299.
  // It follows the sandbox's time, not the real clock.
  sandbox.RunFrames(299);
  EXPECT_FALSE(limited->IsDone());
  sandbox.RunFrames();
  EXPECT_EQ(limited->Error(), "Request timeout");
  // Without a timeout the request simply stays open until it is aborted.
  EXPECT_EQ(endless->Result(), HttpResult::InProgress);
  endless->Abort();
  sandbox.RunFrames();
  EXPECT_EQ(endless->Error(), "Request aborted");
}

TEST_F(WebRequestTest, InProcessAnswersAndRealServersBothNeedAReachableNetwork) {
  Network& network = sandbox.GetHost().Net();
  network.AnswerInProcess(server.Url("/probe"), [](const HttpRequest&) { return HttpReply::Answered(204); });
  EXPECT_EQ(Fetch({.url = server.Url("/probe")})->ResponseCode(), 204);
  network.SetReachable(false);
  EXPECT_EQ(Fetch({.url = server.Url("/probe")})->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(Fetch({.url = server.Url("/other")})->Result(), HttpResult::ConnectionError);
  // Neither the answer given in process nor the failed attempts reached the real server.
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebRequestTest, AHandlerMaySendAgainAndDestroyItsOwner) {
  auto owner = std::make_unique<Object>();
  std::shared_ptr<WebRequest> next;
  // The handler sends a new request and then destroys the owner that both handlers are bound to,
  // so the second one must not be called.
  WebRequest::Get(server.Url(), {owner.get(), [&] { next = WebRequest::Get(server.Url()), owner.reset(); }});
  WebRequest::Get(server.Url(), {owner.get(), [] { ADD_FAILURE() << "called without its owner"; }});
  sandbox.RunFrames();
  ASSERT_TRUE(next);
  // A request sent from a handler needs a frame of its own. It then gets 404, as no answer was set
  // for this address.
  EXPECT_FALSE(next->IsDone());
  sandbox.RunFrames();
  EXPECT_EQ(next->ResponseCode(), 404);
}

}  // namespace
}  // namespace engine
