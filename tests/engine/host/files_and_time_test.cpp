/*
 * Covers the host's files, folder locks and clock, and the dates and timers built on host time.
 * The file tests work on a real temporary folder, with a faulty file system where an operation has
 * to fail. The later tests use a sandbox, whose local time and offset can be set and whose time
 * advances by frames, so no test waits for real seconds to pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/posix/system_clock.h"
#include "engine/timers/real_timer.h"
#include "engine/types/field_json.h"
#include "engine/types/library_codecs.h"
#include "support/faulty_file_system.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(FileSystem, ListsAppendsAndRemoves) {
  const test::TemporaryFolder folder;
  const Path inner = folder.Path() / "a";
  PosixFileSystem files;
  ASSERT_TRUE(files.CreateFolder(inner / "deep"));
  ASSERT_TRUE(files.Append(inner / "b.txt", "one") && files.Append(inner / "b.txt", "two"));
  // The order counts here: first b.txt, whose six bytes come from both appends, then the folder
  // "deep".
  EXPECT_THAT(files.List(inner).value,
              ElementsAre(Field(&FileInfo::size, 6), Field(&FileInfo::isFolder, true)));
  EXPECT_FALSE(files.Read(inner));
  // Remove takes a folder with its contents, and removing what is already gone also succeeds.
  EXPECT_TRUE(files.Remove(inner) && files.Remove(inner));
  EXPECT_TRUE(files.List(inner).IsMissing());
}

TEST(FileSystem, AFailedAtomicWriteLeavesOnlyTheOldFile) {
  const test::TemporaryFolder folder;
  folder.Write("save", "old");
  test::FaultyFileSystem files;
  for (const int good : {0, 1}) {
    // The fault strikes the first operation, then in the next round the second. It is a single
    // fault, so the read and the listing below can use the same object.
    files.FailAfter(good, 1);
    EXPECT_FALSE(files.WriteAtomically(folder.Path() / "save", "newer"));
    EXPECT_EQ(files.Read(folder.Path() / "save").value, "old");
    // One entry means that no temporary file is left beside the old one.
    EXPECT_EQ(files.List(folder.Path()).value.size(), 1);
  }
}

TEST(FileSystem, AFolderHasOneLockAtATime) {
  const test::TemporaryFolder folder;
  PosixFileSystem files;
  auto first = files.Lock(folder.Path());
  EXPECT_EQ(files.Lock(folder.Path()).error, std::errc::device_or_resource_busy);
  // The lock lives as long as the returned value, so resetting that releases the folder.
  first.value.reset();
  EXPECT_TRUE(files.Lock(folder.Path()));
}

TEST(SystemClock, FollowsSummerTime) {
  // This POSIX rule puts standard time one hour east of UTC and starts summer time on the last
  // Sunday of March at 02:00 local time. In 2026 that is 29 March, 01:00 UTC, so the two instants
  // below lie on either side of the change.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(SystemClock().UtcOffset({2026, 3, 29, 0, 59}), TimeSpan::FromHours(1));
  EXPECT_EQ(SystemClock().UtcOffset({2026, 3, 29, 1, 0}), TimeSpan::FromHours(2));
}

TEST(LocalTime, IsStoredAsItsInstant) {
  test::Sandbox sandbox({.localTime = {2026, 12, 20, 10}, .utcOffset = TimeSpan::FromHours(2)});
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 20, 8));
  EXPECT_EQ(DateTime::Parse("2026-12-20T03:00:00-05:00"), DateTime::Now());
  // At two hours east, the instant of this local time lies before the smallest date, yet it has to
  // survive the round trip.
  const DateTime earliest = DateTime::MinValue().WithKind(DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);

  const std::int64_t local = DateTime::Now().ToBinary();
  const std::int64_t utc = DateTime::UtcNow().ToBinary();
  // With the offset now -1, the stored local time is the same instant, 08:00 UTC, and reads as
  // 07:00. The UTC value does not move.
  sandbox.GetHost().GetClock().SetUtcOffset(TimeSpan::FromHours(-1));
  EXPECT_EQ(DateTime::FromBinary(local), DateTime(2026, 12, 20, 7));
  EXPECT_EQ(DateTime::FromBinary(utc), DateTime(2026, 12, 20, 8));
  EXPECT_EQ(DateTime::FromBinary(utc).Kind(), DateTimeKind::Utc);
}

TEST(LibraryCodecs, KeepEveryTickAndRefuseOtherTexts) {
  const DateTime date = DateTime(2026, 12, 20) + TimeSpan(1);
  EXPECT_EQ(FromJson<DateTime>(ToJson(date)), date);
  // The part before the dot counts days: one day and six hours make 30 hours.
  EXPECT_EQ(FromJson<TimeSpan>(R"("1.06:00")"), TimeSpan::FromHours(30));
  EXPECT_THROW(FromJson<Guid>(R"("cat")"), JsonError);
}

TEST(RealTimer, CountsAfreshWhenRestartedAndIgnoresTheTimeScale) {
  test::Sandbox sandbox;
  Time::SetTimeScale(0);
  Object owner;
  int calls = 0;
  RealTimer timer;
  for (int i = 0; i < 2; ++i) {
    timer.Start(3, {&owner, [&] { ++calls; }});
    // At 60 frames a second, 179 frames stop just short of three seconds. The second Start
    // discards the first count, so the call comes on the 180th frame after it.
    sandbox.RunFrames(179);
  }
  EXPECT_EQ(calls, 0);
  sandbox.RunFrames();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.IsRunning());
}

TEST(RealTimer, FiresEarliestFirstAndMayBeChangedFromACallback) {
  test::Sandbox sandbox;
  Object owner;
  std::string order;
  RealTimer first, second;
  auto doomed = std::make_unique<RealTimer>();
  doomed->Start(0.003, {&owner, [&] { order += "x"; }});
  // All three timers fall due within the first frame. This one destroys the third before its turn,
  // so no "x" appears.
  second.Start(0.002, {&owner, [&] { order += "2", doomed.reset(); }});
  // A timer restarted with no delay from its own callback waits for a later frame, which is why
  // "3" is missing after the first.
  first.Start(0.001, {&owner, [&] { order += "1", first.Start(0, {&owner, [&] { order += "3"; }}); }});
  sandbox.RunFrames();
  EXPECT_EQ(order, "12");
  sandbox.RunFrames(2);
  EXPECT_EQ(order, "123");
}

}  // namespace
}  // namespace engine
