/*
 * Checks when a streamed load counts as done, using a streamer whose two questions about art are
 * answered by the fixture. One answer is a counter that goes up with each call, the other a flag
 * that a test switches to hold loads back or let them through. Loads advance as the test calls the
 * streamer's frames by hand.
 */
#include "engine/assets/asset_streamer.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace engine {
namespace {

struct Crate : Asset {
  static void Describe(Type<Crate>&) {}
};

/// A streamer of the test's own, whose frames the test runs, with art that is made for as long as it says.
class Streaming : public testing::Test {
 protected:
  Streaming() { Register<Crate>(); }

  AssetHandle Stream() { return streamer.Begin({"crates/one"}, "none"); }
  void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) static_cast<System&>(streamer).BeginFrame();
  }

  test::Sandbox game{{.files = {{"config/crates/one.json", R"({"$type": "Crate"})"}}}};
  // The streamer's functions read these two members through the fixture, so they are declared
  // before it.
  bool making = false;
  std::uint64_t startedBeforeRead = 0;
  AssetStreamer streamer{{.started = [this] { return ++startedBeforeRead; },
                          .isMakingAfter = [this](std::uint64_t) { return making; }}};
};

TEST_F(Streaming, ALoadArrivesWhenItsArtIsMadeOrAfterTenFramesAtMost) {
  const auto quick = Stream();
  RunFrames(1);
  EXPECT_TRUE(quick->Succeeded());

  making = true;
  const auto slow = Stream();
  // Ten frames leave the load waiting and the eleventh delivers it, though its art is still being
  // made.
  RunFrames(10);
  EXPECT_FALSE(slow->IsDone());
  EXPECT_TRUE(slow->Result<Crate>()) << "its assets are held while it waits";
  RunFrames(1);
  EXPECT_TRUE(slow->Succeeded());

  const auto made = Stream();
  RunFrames(3);
  making = false;
  RunFrames(1);
  EXPECT_TRUE(made->Succeeded());
  EXPECT_EQ(startedBeforeRead, 3) << "counted once for each load, before its assets are read";
}

TEST_F(Streaming, AWaitingLoadCanBeFinishedOrReleased) {
  making = true;
  const auto finished = Stream();
  const auto released = Stream();
  RunFrames(2);
  // Finishes the load at once, although the flag still says that art is being made.
  finished->WaitForCompletion();
  released->Release();
  EXPECT_TRUE(finished->Succeeded());
  RunFrames(1);
  EXPECT_TRUE(released->IsDone());
  EXPECT_FALSE(released->Succeeded());
  EXPECT_FALSE(released->Result<Crate>());
}

}  // namespace
}  // namespace engine
