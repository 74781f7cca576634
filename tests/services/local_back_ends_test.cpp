/*
 * Drives the file-backed service implementations inside a fresh sandbox per test and judges them
 * by callbacks, log warnings and the files they leave. The journal and service-file tests put a
 * directory where a file should be to make access fail. The attribution test reads the journal
 * that its reports end up in.
 */
#include <gmock/gmock.h>

#include "services/attribution/local/local_attribution.h"
#include "services/firebase/local/local_firebase_app.h"
#include "services/local/service_files.h"
#include "services/store/product.h"
#include "support/analytics.h"

namespace {

using namespace services;
using namespace testing;

TEST(Services, AnswerOnceInALaterFrameEvenWhileTimeStands) {
  test::Sandbox game;
  engine::Time::SetTimeScale(0);
  std::vector<int> frames;
  engine::Callback<DependencyStatus> askAgain;
  askAgain = engine::Callback<DependencyStatus>::Unowned([&](DependencyStatus) {
    frames.push_back(engine::Time::FrameCount());
    // Asking again from inside the answer must not be answered in the same call, so the second
    // answer falls one frame after the first. The size check ends the chain at two.
    if (frames.size() == 1) Get<FirebaseApp>().CheckAndFixDependencies(askAgain);
  });
  const int asked = engine::Time::FrameCount();
  Get<FirebaseApp>().CheckAndFixDependencies(askAgain);
  game.RunFrames(5);
  EXPECT_THAT(frames, ElementsAre(asked + 1, asked + 2));
}

TEST(Services, AJournalStaysBoundedAcrossRuns) {
  test::Sandbox game;
  for (int run = 0; run < 10; ++run) {
    Journal journal("busy");
    // The width of 1000 pads the run number on the left, so a record takes over 1000 bytes and a
    // run over 100,000. The last line still ends in 9/99.
    for (int i = 0; i < 100; ++i) journal.Record("text", fmt::format("{:1000}/{}", run, i));
  }
  for (const char* name : {"busy.jsonl", "busy.previous.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(ServicePath(name)), Journal::kFullSize);
  }
  EXPECT_THAT(test::ServiceFileLines("busy.jsonl").back(), EndsWith(R"(9/99"})"));
}

TEST(Services, AJournalThatCannotBeWrittenWarnsOnceAndRecovers) {
  test::Sandbox game;
  std::filesystem::create_directories(ServicePath("blocked.jsonl"));
  Journal journal("blocked");
  journal.Record("number", 1);
  journal.Record("number", 2);
  // Two failed records give one warning between them.
  EXPECT_THAT(game.log.TakeWarnings(), SizeIs(1));
  std::filesystem::remove(ServicePath("blocked.jsonl"));
  journal.Record("number", 3);
  // The two records that failed are not written later; the file starts with the first one that
  // succeeded.
  EXPECT_THAT(test::ServiceFileLines("blocked.jsonl"),
              ElementsAre(R"({"time":"2026-12-20T10:00:00Z","number":3})"));
}

TEST(Services, AServiceFileThatCannotBeReadWarnsAndAMissingOneDoesNot) {
  test::Sandbox game;
  EXPECT_EQ(ReadServiceFile("absent.json"), std::nullopt);
  std::filesystem::create_directories(ServicePath("blocked.json"));
  EXPECT_EQ(ReadServiceFile("blocked.json"), std::nullopt);
  EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(HasSubstr("Cannot read")));
}

TEST(Services, AStoppedAttributionDropsEverything) {
  test::Sandbox game;
  auto& attribution = Get<Attribution>();
  attribution.ReportPurchase({"too early"});
  attribution.Initialize();
  attribution.StopAllTracking();
  // These frames give the initialisation time to finish, which must not undo the stop.
  game.RunFrames(2);
  attribution.ReportAdRevenue({});
  attribution.ReportPurchase({"stopped"});
  EXPECT_THAT(test::ServiceFileLines("attribution.jsonl"), IsEmpty());

  attribution.ResumeAllTracking();
  attribution.ReportPurchase({"coins"});
  EXPECT_THAT(test::ServiceFileLines("attribution.jsonl"), ElementsAre(HasSubstr(R"("product":"coins")")));
}

}  // namespace
