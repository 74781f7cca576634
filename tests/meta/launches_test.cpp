/*
 * Starts the launch counter twice over a saved count of 4, and checks that the count becomes 5 and
 * that one report follows after a short delay.
 */
#include "meta/session/sesion_tracking.h"
#include "support/analytics.h"

namespace {

using namespace testing;

TEST(Launches, EachIsCountedOnceAndReportedAMomentAfterTheStart) {
  test::Sandbox game({.settings = R"({"app.version": "1.2.3"})"});
  test::StartAnalytics(game);
  game.Set("User/GameSession", "4");
  const auto tracking = game.Spawn<SesionTracking>(R"({"template": "managers/launches"})");
  const auto second = game.Spawn(R"({"template": "managers/launches"})");
  game.RunFrames(1);
  EXPECT_FALSE(second) << "a second copy goes";
  int heard = 0;
  tracking->OnInitialized.Add(tracking, [&] { ++heard; });

  // The report is due between these two waits: nothing after 0.25 seconds, everything after
  // another 0.1.
  game.RunSeconds(0.25);
  EXPECT_FALSE(tracking->Initialized());
  EXPECT_THAT(game.Events(), IsEmpty());

  game.RunSeconds(0.1);
  EXPECT_TRUE(tracking->Initialized());
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(tracking->GameSession(), 5);
  const auto events = game.Events();
  ASSERT_THAT(events, SizeIs(1));
  EXPECT_EQ(events[0].name, "GameStart");
  EXPECT_THAT(events[0].params, IsSupersetOf({Pair("version", "1.2.3"), Pair("session", "5")}));

  // Events() was emptied above, so anything found here would be a second report.
  game.RunSeconds(1);
  EXPECT_THAT(game.Events(), IsEmpty());
  EXPECT_EQ(tracking->GameSession(), 5);
  EXPECT_EQ(SesionTracking::Instance(), tracking);
}

}  // namespace
