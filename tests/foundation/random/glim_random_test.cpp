/*
 * Checks seeded random streams that keep their seed, the number of draws made and the date of the
 * seed in the preferences. The sandbox clock is set or moved to decide whether a stream goes on or
 * takes a new seed. The flag handed to the constructor reports whether the period had ended.
 */
#include "foundation/random/glim_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "support/sandbox.h"

namespace Glimmerbark {
namespace {

using engine::DateTime;
using engine::Preferences;
using engine::TimeSpan;
using Block = GlimRandom::Block;

const TimeSpan kDay = TimeSpan::FromDays(1);

TEST(GlimRandom, AStreamReplaysAfterARestart) {
  const test::TemporaryFolder data;
  bool reached = false;
  // The first run gets a process of its own, so the second can learn about the stream from the
  // data folder alone.
  test::InOwnProcess([&] {
    test::Sandbox sandbox({.dataFolder = data.Path(), .localTime = {2026, 12, 20, 10}});
    engine::Culture::SetCurrent({"yyyy-MM-dd", "HH:mm:ss.fffffff"});
    Block block("Activities", kDay, reached);
    EXPECT_TRUE(reached);
    EXPECT_EQ(std::to_string(block.Seed()).size(), 9);
    block.SetSeed(123456789);
    // The seed and the step are set together: the step counts the draws already made, so 0 makes
    // the next draw the first of this seed.
    block.SetSeedStep(0);
    EXPECT_EQ(block.Next(), 1091672793);
    EXPECT_EQ(block.Next(), 381850644);
    EXPECT_EQ(Preferences::GetString("RandomBlock_Activities"),
              R"({"seed":123456789,"lastStep":2,"lastRegenerationDate":"2026-12-20 10:00:00.0000000"})");
  });
  test::Sandbox sandbox({.dataFolder = data.Path(), .localTime = {2026, 12, 20, 11}});
  // A saved record does not register a block by itself; one has to be built and set before it can
  // be looked up.
  EXPECT_EQ(GlimRandom::GetBlock("Activities"), nullptr);
  GlimRandom::SetBlock(std::make_shared<Block>("Activities", kDay, reached));
  Block& block = *GlimRandom::GetBlock("Activities");
  EXPECT_FALSE(reached);
  // The seed dates from 10:00 and it is now 11:00, so 23 of the 24 hours are left.
  EXPECT_EQ(block.LeftTimeForRegeneration(), TimeSpan::FromHours(23));
  // Restoring the step skips the two draws made before the restart, so the next one is the third.
  block.SetSeedStep(block.LastStep());
  EXPECT_EQ(block.Next(), 1335622286);
  EXPECT_EQ(block.LastStep(), 3);
}

TEST(GlimRandom, TakesANewSeedWhenItsPeriodEndsTheClockGoesBackOrItsRecordIsDamaged) {
  test::Sandbox sandbox;
  bool reached = false;
  Block block("A", kDay, reached, true);
  // Forward by a whole day ends the period; back by a day puts the clock before the date of the
  // seed.
  for (const TimeSpan jump : {kDay, -kDay}) {
    const int seed = block.Seed();
    sandbox.GetHost().GetClock().Advance(jump);
    const int draw = block.Next();
    EXPECT_NE(block.Seed(), seed);
    // The new seed is taken before the draw, so the draw is already the first of the new stream
    // and the step is 1.
    EXPECT_EQ(draw, SubtractiveGenerator(block.Seed()).Next());
    EXPECT_EQ(block.LastStep(), 1);
  }
  EXPECT_EQ(Block("A", DateTime::Now().AddHours(3), reached).LeftTimeForRegeneration(),
            TimeSpan::FromHours(3));
  // The record is cut off in the middle, so the block starts afresh at step 0 instead of throwing.
  Preferences::SetString("RandomBlock_A", "{\"seed\":");
  EXPECT_EQ(Block(
                "A", [](DateTime) { return kDay; }, reached)
                .LastStep(),
            0);
  EXPECT_TRUE(reached);
}

TEST(GlimRandom, DrawsStayInRangeForSeedsThatWrap) {
  test::Sandbox sandbox;
  bool reached = false;
  Block block("A", kDay, reached);
  // The largest and smallest int, and 0, are the seeds most likely to overflow in the generator's
  // arithmetic.
  for (const int seed : {999999999, INT32_MAX, INT32_MIN, 0}) {
    block.SetSeed(seed);
    block.SetSeedStep(0);
    for (int i = 0; i < 60; ++i) ASSERT_THAT(block.Range(-1, 2), testing::AnyOf(-1, 0, 1)) << seed;
  }
  // The upper end is exclusive, but equal ends are allowed and give that value. Reversed ends and
  // a negative maximum throw.
  EXPECT_EQ(block.Range(5, 5), 5);
  EXPECT_THROW(block.Range(5, 4), std::invalid_argument);
  EXPECT_THROW(block.Next(-1), std::invalid_argument);
}

}  // namespace
}  // namespace Glimmerbark
