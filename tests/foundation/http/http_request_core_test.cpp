/*
 * Sends requests through the component to a loopback server and compares both ends: what the
 * server received and what the callbacks were given. Callbacks run while frames pass, not within
 * the sending call, so the tests run frames before they look at the replies. A short test of the
 * reward parser follows.
 */
#include "foundation/http/http_request_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/http/reward_response.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace Glimmerbark::Http {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpComponent : public testing::Test, public engine::Object {
 protected:
  HttpComponent() {
    server.Answer("/api", {200, "fine"});
    sandbox.Spawn(R"({"HttpRequestCore": {}})");
    // The instance is there once the component has been spawned, hence this order.
    http = HttpRequestCore::Instance();
  }

  void Record(const engine::WebRequest& request) {
    replies.push_back(fmt::format("{} {}", request.ResponseCode(), request.Text()));
  }

  // Declared before the sandbox, so the server outlives the game that talks to it.
  test::LoopbackServer server;
  test::Sandbox sandbox;
  engine::Ref<HttpRequestCore> http;
  HttpRequestCore::Action record{this, &HttpComponent::Record};
  std::vector<std::string> replies;
};

TEST_F(HttpComponent, GetsWithParametersAndReportsFailuresLikeAnyReply) {
  server.Answer("/broken", {500, "sorry"});
  const HttpRequestCore::Parameters parameters{{"b", "x y"}, {"a", "1"}};
  // The parameters keep their given order and are not escaped here; the space becomes %20 on its
  // way to the server.
  EXPECT_EQ(HttpRequestCore::ProcessParameters(parameters), "?b=x y&a=1");
  http->HTTPGET(server.Url("/api"), parameters, record);
  http->HTTPGET(server.Url("/broken"), {}, record);
  http->HTTPGET(test::kRefusingUrl, record);
  EXPECT_THAT(replies, IsEmpty());
  sandbox.RunFrames(3);
  // Failures reach the same action: an error status comes with its body, a refused connection as
  // code 0 with no text.
  EXPECT_THAT(replies, ElementsAre("200 fine", "500 sorry", "0 "));
  EXPECT_EQ(server.Requests().at(0).target, "/api?b=x%20y&a=1");
  // Empty parameters leave no question mark behind.
  EXPECT_EQ(server.Requests().at(1).target, "/broken");
}

TEST_F(HttpComponent, PostsAndPatchesFormsAndSections) {
  // The length is given because the bytes begin with a zero, at which a plain C string would end.
  // The line break checks that data is not mistaken for a boundary between sections.
  const std::string bytes("\0\xFF\r\n", 4);
  engine::WebForm form;
  form.AddField("name", "Señor & co").AddField("count", 3);
  const HttpRequestCore::Sections sections{{"file", bytes, "save.bin"}};
  http->HTTPPOST(server.Url("/api"), form, record);
  http->HTTPPATCH(server.Url("/api"), form, record);
  http->HTTPPOST(server.Url("/api"), sections, record);
  http->HTTPPATCH(server.Url("/api"), sections, record);
  // Binary data turns the form into sections, so its plain fields arrive as sections too. With no
  // file name given, "shot" is sent as "shot.dat".
  http->HTTPPOST(server.Url("/api"), form.AddBinaryData("shot", bytes), record);
  sandbox.RunFrames();
  EXPECT_THAT(replies, testing::AllOf(testing::SizeIs(5), testing::Each("200 fine")));

  const auto requests = server.Requests();
  // The calls above alternate, so even places are POST and odd ones PATCH.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(requests.at(i).method, i % 2 == 0 ? "POST" : "PATCH");
  for (const int i : {0, 1}) EXPECT_EQ(requests[i].fields.at("name"), "Señor & co");
  for (const int i : {2, 3}) EXPECT_EQ(requests[i].sections.at("file").data, bytes);
  EXPECT_EQ(requests[4].sections.at("count").data, "3");
  EXPECT_EQ(requests[4].sections.at("shot").fileName, "shot.dat");
}

TEST_F(HttpComponent, ARequestWithATimeOutGivesUpOnASilentServerAndOneWithoutWaits) {
  server.StaySilent("/slow");
  sandbox.GetHost().Net().SetPatience(0);
  const HttpRequestCore::Action error{
      this, [this](const engine::WebRequest& request) { replies.push_back(request.Error()); }};
  http->Send({.url = server.Url("/slow"), .timeout = 2}, error);
  http->HTTPGET(server.Url("/slow"), error);
  // One frame short of the two seconds, at 60 frames a second.
  sandbox.RunFrames(119);
  EXPECT_THAT(replies, IsEmpty());
  sandbox.RunFrames(600);
  // One reply from two requests: the one without a time-out is still waiting after ten more
  // seconds.
  EXPECT_THAT(replies, ElementsAre("Request timeout"));
}

TEST_F(HttpComponent, SendsNothingWithoutAnActionAndCallsNothingOnceDeactivated) {
  // Without an action the request is not even sent.
  http->HTTPPOST(server.Url("/api"), engine::WebForm(), nullptr);
  EXPECT_THAT(server.Requests(), IsEmpty());
  http->HTTPGET(server.Url("/api"), record);
  // Deactivating the object drops the pending reply, although frames go on.
  http->GetObject().SetActive(false);
  sandbox.RunFrames(3);
  EXPECT_THAT(replies, IsEmpty());
}

TEST(RewardResponseParser, TellsNoBundlesFromSome) {
  // A reply without "bundles" gives an empty optional, which differs from a list; text that is not
  // JSON throws.
  EXPECT_FALSE(RewardResponseParser::ParseData(R"({"success": 0, "message": "used"})").bundles);
  const auto granted =
      RewardResponseParser::ParseData(R"({"bundles": [{"quantity": 5, "reward_name": "Coins"}]})");
  EXPECT_EQ(granted.bundles.value().at(0).quantity, 5);
  EXPECT_THROW(RewardResponseParser::ParseData("<html>"), engine::JsonError);
}

}  // namespace
}  // namespace Glimmerbark::Http
