/*
 * Checks what the host tells a game about its surroundings and how it fits in with them: settings,
 * seed, locale, frame rate and window size. Settings and seed are tested through sandboxes built
 * with the options in question. The frame pacer runs on a simulated clock that the test advances
 * itself, and the window sizes come from a plain function of two sizes.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/host/fit_to_desktop.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/posix/this_device.h"
#include "support/sandbox.h"

namespace engine {
namespace {

TEST(Host, SettingsHoldOverTheDeviceAndTheProduct) {
  // A null setting counts as not given, so the language stays "en". Settings may be nested, as
  // under "device", or use a dotted key, as "app.version" does.
  const test::Sandbox sandbox(
      {.settings = R"({"device": {"platform": "IOS", "language": null}, "app.version": "0.4", "limit": 3})"});
  EXPECT_EQ(Application::GetPlatform(), Platform::IOS);
  EXPECT_EQ(Application::GetDevice().language, "en");
  EXPECT_EQ(Application::Version(), "0.4");
  EXPECT_EQ(Application::GetSettings().Number("limit", 9), 3);
  // A number asked for as text is an error and is not converted.
  EXPECT_THROW(Application::GetSettings().Text("limit"), ContentError);
}

TEST(Host, TheSeedDecidesTheRandomNumbers) {
  // Every call builds its own sandbox, so the value returned is the first draw after seeding.
  const auto firstDraw = [](std::uint64_t seed) {
    const test::Sandbox sandbox({.seed = seed});
    return Random::Value();
  };
  EXPECT_EQ(firstDraw(7), firstDraw(7));
  EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(Host, TheLanguageComesFromTheLocale) {
  // The encoding and the "@" modifier are dropped. A locale without a country gets US, and "C"
  // counts as English.
  const std::pair<const char*, const char*> cases[] = {
      {"es_MX.UTF-8", "es-MX"}, {"de_AT@euro", "de-AT"}, {"es", "es-US"}, {"C.UTF-8", "en-US"}};
  for (const auto& [locale, expected] : cases) {
    // LC_ALL outranks the other locale variables, so the settings of the machine do not matter.
    setenv("LC_ALL", locale, 1);
    const Device device = DescribeThisDevice();
    EXPECT_EQ(device.language + "-" + device.country, expected);
  }
}

TEST(FramePacer, KeepsTheRateWithoutFightingTheDisplay) {
  const struct {
    double refresh, target;
    /// Whether a frame claims to wait for the refresh, and how often one really comes.
    bool synchronised;
    double realRefresh;
    double expected;
  } cases[] = {{60, 0, false, 0, 60},  {0, 0, false, 0, 60},       {144, 30, false, 0, 30},
               {60, 30, true, 60, 30}, {59, 59, true, 59.9, 59.9}, {60, 0, true, 0, 66.7}};
  // With no rates known the pacer falls back to 60. A real refresh of 59.9 wins over a nominal 59,
  // and a target of 30 on a 60 Hz display takes every second refresh. In the last case frames
  // claim to wait but do not, and the pacer holds them to about 15 ms, or 66.7 a second.
  for (const auto& [refresh, target, synchronised, realRefresh, expected] : cases) {
    FramePacer pacer;
    pacer.SetRates(refresh, target);
    double now = 1000;
    for (int frame = 0; frame < 1000; ++frame) {
      now += 0.002;
      // Rounding up to the next multiple of the refresh period imitates a present call that blocks
      // until the display is ready.
      if (realRefresh > 0) now = std::ceil(now * realRefresh) / realRefresh;
      now = pacer.NextFrame(now, synchronised);
    }
    EXPECT_NEAR(1000 / (now - 1000), expected, 0.2);
  }
}

TEST(FitToDesktop, ShrinksInItsShapeToLeaveTheWholeWindowOnTheDesktop) {
  const struct {
    Vec2Int wanted, usable, opened;
  } cases[] = {
      {{1080, 2400}, {1280, 1024}, {414, 921}},   // Nine tenths of the height, for the frame.
      {{2400, 1080}, {1280, 1024}, {1280, 576}},  // The whole width.
      {{540, 960}, {1920, 1050}, {540, 960}},     // A size that fits is kept,
      {{360, 640}, {640, 640}, {360, 640}},       // frame or not.
      {{0, 0}, {1920, 1050}, {531, 944}},         // A portrait window that suits the desktop.
      {{0, 0}, {1280, 1024}, {513, 912}},
  };
  const auto spell = [](Vec2Int size) { return fmt::format("{}x{}", size.x, size.y); };
  // For 1080x2400 on 1280x1024, nine tenths of 1024 is 921.6, which gives a height of 921 and a
  // width of 414. With no size wanted the result is exactly 9:16: 531x944 is 59 times 9x16, and
  // 513x912 is 57 times.
  for (const auto& [wanted, usable, opened] : cases) {
    EXPECT_EQ(spell(FitToDesktop(wanted, usable)), spell(opened)) << spell(wanted) << " on " << spell(usable);
  }
}

}  // namespace
}  // namespace engine
