/*
 * Runs the user operations of GraphqlServices against a local server or scripted replies, and
 * checks which callback they end in. Client turns callbacks into words, so an outcome reads as
 * yes, no or a printed user, and four failures read as nononono. The auth token is a static, which
 * Client sets after spawning its service and tests replace to act as somebody else.
 */
#include <gmock/gmock.h>

#include "backend/server.h"
#include "engine/preferences/preferences.h"
#include "online/users/graphql_services.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace {

/// Runs each operation to its end, and tells which callbacks came.
class Client {
 public:
  // The url is placed in the JSON without escaping, so it must not contain quotes or backslashes.
  explicit Client(const std::string& url) : game({.settings = R"({"servers.users": ")" + url + "\"}"}) {
    service_ = game.Spawn<GraphqlServices>(R"({"GraphqlServices": {"config": "Users/Service"}})");
    *GraphqlServices::AuthToken = "sample-token";
  }

  std::string Create(const std::string& name) {
    service_->CreateUserMutation(name, "cat@shop.example", Say("yes"), Say("no"));
    return Heard();
  }
  std::string Current() {
    service_->CurrentUserQuery({service_, [this](const User& user) { heard_ += user.ToString(); }},
                               Say("no"));
    return Heard();
  }
  std::string Change() {
    service_->ChangeUser("Miso", "miso@shop.example", "hat", "{\"a\":1}", Say("yes"), Say("no"));
    return Heard();
  }
  std::string Delete() {
    service_->ScheduleUserDelete({service_, [this](bool done) { heard_ += done ? "yes" : "no"; }});
    return Heard();
  }
  // A callback that came twice, or not at all, would change the length of the joined text and be
  // noticed.
  std::string Each() { return Create("Miso") + Current() + Change() + Delete(); }

  test::Sandbox game;
  // Frames given to an operation before its result is read. An operation that needs longer must
  // have this raised first.
  int frames = 3;

 private:
  // The word is captured by value because the callback runs after this function has returned.
  engine::Callback<> Say(std::string word) {
    return {service_, [this, word] { heard_ += word; }};
  }
  // Logged errors are taken and dropped, since the outcome is judged by the callbacks alone.
  // Emptying the record keeps one operation's words out of the next.
  std::string Heard() {
    game.RunFrames(frames);
    game.log.TakeErrors();
    return std::exchange(heard_, "");
  }

  engine::Ref<GraphqlServices> service_;
  std::string heard_;
};

TEST(UserService, KeepsAnAccountAtTheStandIn) {
  backend::Server server;
  Client client(server.Url());
  // No account exists for this token yet, so there is nothing to read or change.
  EXPECT_EQ(client.Current() + client.Change(), "nono");
  EXPECT_EQ(client.Create(""), "yes");
  // The token already has an account, so a second one is refused. The first was created without a
  // name and got a guest name with ten digits.
  EXPECT_EQ(client.Create("Again"), "no");
  EXPECT_THAT(client.Current(), testing::ContainsRegex("name: guest[0-9]{10},"));
  EXPECT_EQ(client.Change(), "yes");
  // The device id was not passed to Change, yet it comes back equal to the stored preference, so
  // the service adds it itself.
  EXPECT_EQ(client.Current(), "uid: tester-1, name: Miso, email: miso@shop.example, deviceId: " +
                                  client.game.Pref("CloudDeviceId").value() +
                                  ", raw: {\"a\":1}, avatar: hat, export: ");
  *GraphqlServices::AuthToken = "forged";
  EXPECT_EQ(client.Each(), "nononono");
  *GraphqlServices::AuthToken = "";
  EXPECT_EQ(client.Current() + client.Change(), "");
  *GraphqlServices::AuthToken = "sample-token";
  EXPECT_EQ(client.Delete(), "yes");
  EXPECT_EQ(client.Current(), "no");
}

TEST(UserService, ANewWorldsServiceAsksThroughItsOwnConfigAndHasNoToken) {
  backend::Server server;
  {
    Client last(server.Url());
    EXPECT_EQ(last.Current(), "no");
  }
  {
    test::Sandbox between;
    EXPECT_EQ(*GraphqlServices::AuthToken, "");
  }
  // The server has kept running throughout, but no account was made in the first world, so reading
  // says no until one is created here.
  Client next(server.Url());
  EXPECT_EQ(next.Current(), "no");
  EXPECT_EQ(next.Create("Miso"), "yes");
}

TEST(UserService, EveryBadReplyIsAFailure) {
  // The outer braces are left out so that a row can close the object, leave it open or append an
  // errors member.
  const std::string good = R"("data":{"me":{},"createUser":true,"scheduleUserDelete":true})";
  // The rows cover text that is not a complete object, data of the wrong type, errors beside good
  // data and a failing status with a good body. The last two test limits: 500,000 nested brackets,
  // and a well-formed reply padded with 2 << 20, or 2,097,152, spaces.
  const test::ServerAnswer replies[] = {
      {200, ""},
      {200, "{" + good},
      {200, "[]"},
      {200, "{}"},
      {200, R"({"data":null})"},
      {200, R"({"data":7})"},
      {200, R"({"data":{"me":[],"createUser":{},"scheduleUserDelete":[]}})"},
      {200, "{" + good + R"(,"errors":[{"message":"no"}]})"},
      {200, "{" + good + R"(,"errors":"no"})"},
      {500, "{" + good + "}"},
      {200, std::string(500'000, '[')},
      {200, "{" + good + std::string(2 << 20, ' ') + "}"}};
  test::LoopbackServer server;
  Client client(server.Url());
  for (const auto& reply : replies) {
    server.Answer("/users/graphql", reply);
    EXPECT_EQ(client.Each(), "nononono") << reply.body.substr(0, 120);
  }
  // Requests without a payload succeed and those with one fail, so Change gets past its lookup and
  // breaks at the update.
  server.AnswerWith("/users/graphql", [&](const test::ReceivedRequest& request) {
    return test::ServerAnswer{request.body.find("payload\":") == std::string::npos ? 200 : 500,
                              "{" + good + "}"};
  });
  EXPECT_EQ(client.Change(), "no") << "the user is found, and the update fails";

  server.StaySilent("/users/graphql");
  client.game.GetHost().Net().SetPatience(0);
  // That is 1860 frames in place of 3, so the request has time to give up and report failure
  // without a reply.
  client.frames = 31 * 60;
  EXPECT_EQ(client.Delete(), "no");
}

TEST(UserService, WithoutAServerTheDeviceStillKeepsItsIdentifier) {
  Client client("");
  EXPECT_EQ(client.Each(), "nononono");
  const std::string id = GraphqlServices::GetCloudDeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z0-9/]{16,22}"));
  // The second call must return the stored id. Once the key is deleted a different one is made, so
  // the preference is what keeps it stable.
  EXPECT_EQ(GraphqlServices::GetCloudDeviceId(), id);
  engine::Preferences::DeleteKey("CloudDeviceId");
  EXPECT_NE(GraphqlServices::GetCloudDeviceId(), id);
}

}  // namespace
