/*
 * Checks how engine values turn into other notations and back: colours from hex or names,
 * rotations through Euler angles, and log text with tags or unprintable bytes. The log cases go
 * through a temporary sink that collects finished lines, so they see what a real sink would
 * receive. The other tests compare return values directly.
 */
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

TEST(Color, ParsesHexAndNames) {
  // Short forms are filled out: "#f08" doubles its digits to FF0088, and a missing alpha becomes
  // FF.
  const std::pair<const char*, const char*> cases[] = {
      {"#5b3a2e", "5B3A2EFF"}, {"#5b3a2e80", "5B3A2E80"}, {"#f08", "FF0088FF"}, {"magenta", "FF00FFFF"}};
  for (const auto& [text, hex] : cases) EXPECT_EQ(Color::Parse(text).value().ToHex(), hex);
  for (const char* text : {"", "#", "#12345", "#12g", "5b3a2e"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(EulerAngles, ComeBackWithinOneTurn) {
  // Negative angles return as their positive equivalents, so -15 becomes 345 and -90 becomes 270.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, -15}, {0, 0, 345}}, {{30, 200, 100}, {30, 200, 100}}, {{-90, 0, 0}, {270, 0, 0}}, {{}, {}}};
  for (const auto& [given, expected] : cases) {
    EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles(given)), expected), 0.01F);
  }
}

TEST(Log, ColourTagsBecomeEscapesOrVanish) {
  // The bare "<" and the unknown tag "<T>" are ordinary text and have to survive both renderings.
  const auto line = "<color=red>1 < 2</color> <T>";
  EXPECT_EQ(RenderLogTags(line, false), "1 < 2 <T>");
  EXPECT_EQ(RenderLogTags(line, true), "\x1b[38;2;255;0;0m1 < 2\x1b[39m <T>");
}

TEST(Log, EveryLineIsPrintableAndOutsideTextIsCutShort) {
  using namespace std::string_literals;
  const std::string megabyte(1 << 20, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"\xFF\xFE\xFD{\"a\": 1}", R"(\xff\xfe\xfd{"a": 1})"},
      {"\x1b[2J\x1b]0;title\x07 done", R"(\x1b[2J\x1b]0;title\x07 done)"},
      {"a\0b\tc\r\n"s, "a\\x00b\tc\\r\\n"},
      // A letter, the one-letter form of an escape sequence, and a letter cut off.
      {"caf\xC3\xA9 \xC2\x9B"
       "1m \xE2\x82",
       R"(café \u009b1m \xe2\x82)"},
      {megabyte, std::string(300, 'a') + "… (1048576 bytes in all)"}};
  std::vector<std::string> lines;
  const LogSink previous = SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (const auto& [reply, shown] : cases) {
    lines.clear();
    // The same reply is logged as an excerpt and as a whole message. Both are escaped, but the
    // megabyte is cut to 300 characters and a note of its size only in the excerpt.
    Log("Reply: {}", Excerpt(reply));
    LogError(reply);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Reply: " + shown);
    EXPECT_EQ(lines[1], reply == megabyte ? megabyte : shown) << "only outside text is cut";
  }
  SetLogSink(previous);
}

}  // namespace
}  // namespace engine
