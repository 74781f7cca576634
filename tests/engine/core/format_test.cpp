/*
 * Holds tables of inputs and exact outputs for turning numbers, text and bytes into other forms
 * and back. The tables lean towards edges: rounding halves, the switch to exponents, overflow,
 * malformed patterns, broken UTF-8 and incomplete escapes. Where both directions exist, several
 * checks make sure that reading undoes writing.
 */
#include "engine/core/format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/encoding.h"
#include "engine/core/format_error.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "engine/core/time_span.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(NumberTexts, FollowTheirFormats) {
  // Without a format a float shows up to 7 digits and a double up to 15; "R" adds the digits
  // needed to read back the same value. Exponents begin below 0.0001, and at 1e15 for a double.
  // Halves round away from zero as the decimal digits show them: 1.005F is stored slightly below
  // 1.005 and still gives 1.01. A negative value that rounds to zero loses its sign, as -0.004
  // does with two decimals.
  const std::pair<std::string, std::string> cases[] = {
      {ToText(0.1F), "0.1"},
      {ToText(1 / 3.0F), "0.3333333"},
      {ToText(1 / 3.0), "0.333333333333333"},
      {ToText(0.0001F), "0.0001"},
      {ToText(0.00001F), "1E-05"},
      {ToText(9'999'999.0F), "9999999"},
      {ToText(-1.5e7F), "-1.5E+07"},
      {ToText(1e15), "1E+15"},
      {ToText(-0.0F), "0"},
      {ToText(-INFINITY), "-Infinity"},
      {ToText(1 / 3.0F, "R"), "0.33333334"},
      {ToText(1250.0, "G2"), "1.3E+03"},
      {ToText(2.5F, "F0"), "3"},
      {ToText(1.005F, "F"), "1.01"},
      {ToText(99.96, "F1"), "100.0"},
      {ToText(-0.004, "F2"), "0.00"},
      {ToText(0.005, "F2"), "0.01"},
      {ToText(1'234'567, "N0"), "1,234,567"},
      {ToText(INT64_MIN), "-9223372036854775808"},
      {ToText(-7, "D3"), "-007"},
      {ToText(-1, "X"), "FFFFFFFF"},
      {ToText(std::uint8_t{10}, "x2"), "0a"},
      {ToText(0, "00"), "00"},
      {ToText(120, "00"), "120"},
      {ToText(3.04F, "0.#"), "3"},
      {ToText(0.5, "#.0#"), ".5"},
      {ToText(-1234.567, "$#,##0.00 net"), "-$1,234.57 net"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
  EXPECT_THROW(ToText(1.5, "D2"), FormatError);
}

TEST(NumberTexts, AreReadStrictly) {
  EXPECT_EQ(TryParseNumber<int>(" +42 "), 42);
  // The last text is one more than the largest int, and group separators are accepted for floating
  // point but not here.
  for (const char* text : {"", "2.5", "1,000", "+-1", "4 2", "2147483648"}) {
    EXPECT_FALSE(TryParseNumber<int>(text)) << text;
  }
  EXPECT_EQ(TryParseNumber<float>("-1,234.5E+01"), -12345.0F);
  // Too small a value becomes zero, whereas one too large, such as 1e39 for a float, is refused.
  EXPECT_EQ(TryParseNumber<float>("1e-90"), 0.0F);
  EXPECT_EQ(TryParseNumber<double>("-Infinity"), -INFINITY);
  for (const char* text : {"", "inf", ",1", "1.2,3", "1e", "1e39"})
    EXPECT_FALSE(TryParseNumber<float>(text)) << text;
  // The throwing form tells a number out of range from a text that is no number; the trying form
  // gives nothing for both.
  EXPECT_THROW(ParseNumber<int>("2147483648"), std::overflow_error);
  EXPECT_THROW(ParseNumber<int>("many"), FormatError);
  EXPECT_EQ(TryParseBool(" fALSE "), false);
  EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

TEST(Format, FillsHolesAndRefusesBadPatterns) {
  // Doubled braces stand for one, so the first part is a brace, the hole 1 as "07", and a brace.
  // Widths count characters, not bytes: "é" takes two bytes but still gets two spaces to fill
  // three places, and a negative width aligns to the left.
  EXPECT_EQ(Format(R"({{{1:00}}} {0:mm\:ss} [{2,-3}|{3,6}])", TimeSpan(0, 4, 9), 7, "é", true),
            "{07} 04:09 [é  |  True]");
  // One argument is passed, so {1} points past the end. The huge width has to be refused rather
  // than padded.
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{0,}", "{-1}", "{0,2000000000}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(Strings, SplitReplaceAndChangeCase) {
  EXPECT_THAT(Split("a--b----", "--"), ElementsAre("a", "b", "", ""));
  // Every one of the characters separates, so "\r\n" leaves an empty piece in between, which is
  // dropped here.
  EXPECT_THAT(SplitAtAny("a\r\nb\n", "\r\n", EmptyPieces::Drop), ElementsAre("a", "b"));
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  // The division sign sits among the accented letters and must not be shifted with them. A sharp s
  // has no single capital here, and a byte that is not valid UTF-8 passes through.
  EXPECT_EQ(ToUpper("añejo ÷ łÿž ß \xFF猫"), "AÑEJO ÷ ŁŸŽ ß \xFF猫");
  EXPECT_EQ(ToLower("AÑEJO × ŁŸŽ"), "añejo × łÿž");
  EXPECT_LT(CompareAlphabetically("apple", "Banana"), 0);
  // Case matters only to break a tie, with the small letter first.
  EXPECT_LT(CompareAlphabetically("cat", "Cat"), 0);
}

TEST(Encoding, RoundTripsAndSurvivesBrokenInput) {
  EXPECT_EQ(ToUtf16("é🐈"), u"é🐈");
  EXPECT_EQ(ToUtf8(u"é🐈"), "é🐈");
  // A character cut off after two of its three bytes gives one replacement mark, not one per byte.
  EXPECT_EQ(ToUtf32("a\xE7\x8C"), U"a\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
  EXPECT_EQ(ToBase64("cats"), "Y2F0cw==");
  EXPECT_EQ(FromBase64("Y2F0\ncw=="), "cats");
  for (const char* text : {"Y2F", "Y=F0", "Y2F*", "Y==="}) EXPECT_FALSE(FromBase64(text)) << text;
  EXPECT_EQ(FormEncode("a b&é+%20"), "a+b%26%C3%A9%2B%2520");
  // A plus is left alone, although the form encoding writes a space that way, and escapes that are
  // not two hex digits stay as they are.
  EXPECT_EQ(PercentDecode("%c3%A9+%zz%4"), "é+%zz%4");
}

TEST(Encoding, Base64RoundTripsEveryByteAndLength) {
  const struct {
    std::string_view bytes, digits;
  } cases[] = {{"", ""},
               {"c", "Yw=="},
               {"ca", "Y2E="},
               {"cat", "Y2F0"},
               {std::string_view("\xFF\x00\xFE", 3), "/wD+"}};
  for (const auto& [bytes, digits] : cases) {
    EXPECT_EQ(ToBase64(bytes), digits);
    EXPECT_EQ(FromBase64(digits), bytes) << digits;
  }
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += char(byte);
  EXPECT_EQ(FromBase64(ToBase64(every)), every);
}

// The lengths around 56 and 64 bytes end in one or two blocks of padding.
TEST(Encoding, Sha256GivesTheKnownDigests) {
  // Padding takes at least 9 bytes, one marker and eight for the length. So 55 bytes just fill a
  // block of 64, while 56 spill into a second, and 64 need a whole block of padding.
  const struct {
    std::string text;
    std::string_view digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}};
  for (const auto& [text, digest] : cases) EXPECT_EQ(ToHex(Sha256(text)), digest) << text.size();
}

}  // namespace
}  // namespace engine
