/*
 * Checks the two ways a connection probe gets its answer. With no address configured it follows
 * the sandbox's simulated network, and with one it sends a real request to a loopback server.
 * Probe starts a check, runs the game for a given time and returns what arrived, so an empty list
 * means that no answer has come yet.
 */
#include "shell/connectivity/internet_manager.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using Answers = std::vector<bool>;

constexpr std::string_view kManager = R"({"template": "managers/internet"})";

/// What one probe reports within that time.
Answers Probe(test::Sandbox& game, double seconds) {
  // Shared with the callback, which may still be pending when this function returns.
  const auto answers = std::make_shared<Answers>();
  InternetManager::Instance()->CheckConnection(Callback<bool>::Unowned([answers](bool connected) {
    // The manager must store the result before it reports it.
    EXPECT_EQ(InternetManager::Instance()->HasConnection(), connected);
    answers->push_back(connected);
  }));
  game.RunSeconds(seconds);
  return *answers;
}

TEST(Connectivity, ByDefaultItFollowsTheDevicesNetwork) {
  test::Sandbox game;
  const auto first = game.Spawn<InternetManager>(kManager);
  const auto second = game.Spawn<InternetManager>(kManager);
  EXPECT_EQ(Probe(game, 0.1), Answers{true});
  // The later duplicate is gone by now, and the first one keeps serving.
  EXPECT_FALSE(second);

  game.Do("network off");
  EXPECT_EQ(Probe(game, 0), Answers{false});
  game.Do("network on");
  first->CheckConnection(nullptr);
  game.RunFrames(2);
  EXPECT_TRUE(first->HasConnection());
}

TEST(Connectivity, AnAddressInTheSettingsIsReallyAskedAndCanFail) {
  test::LoopbackServer server;
  test::Sandbox game({.settings = fmt::format(R"({{"servers.connectivity": "{}"}})", server.Url("/ping"))});
  const auto manager = game.Spawn<InternetManager>(kManager);
  EXPECT_EQ(Probe(game, 0.1), Answers{false});
  server.Answer("/ping", {204});
  EXPECT_EQ(Probe(game, 0.1), Answers{true});
  EXPECT_EQ(server.Requests().back().method, "HEAD");

  server.StaySilent("/slow");
  manager->testUrl = server.Url("/slow");
  game.GetHost().Net().SetPatience({});
  // Nothing is reported at 4.9 seconds, and at 5.1 the silent server counts as no connection.
  EXPECT_EQ(Probe(game, 4.9), Answers{});
  game.RunSeconds(0.2);
  EXPECT_FALSE(manager->HasConnection());
}

}  // namespace
