/*
 * Formats numbers by way of Decimal, a string of digits with the place of its point. fmt writes
 * the value, Decimal::Read takes that text apart, and FormatDecimal chooses between General and
 * Draw, which round and lay out the digits. Rounding thus works on decimal digits, not on the
 * binary value: the double 2.675 is first cut to 15 digits and then gives "2.68" for "F2". Whole
 * numbers take the same path except for D and X, which fmt writes directly.
 */
#include "engine/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/format_error.h"
#include "engine/core/number_parse.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// A number as 0.`digits` times ten to the `point`. Zero has no digits, and no other number ends in "0".
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  /// Reads what fmt writes, with or without an exponent.
  static Decimal Read(bool negative, std::string_view text) {
    const std::vector<std::string> parts = Split(text, "e");
    const std::string all = Replace(parts[0], ".", "");
    const std::string_view significant = TrimStart(all, "0");
    // Without a "." `find` gives npos, and the minimum makes every digit whole. "1.5e+07" gives
    // digits "15" and point 1 + 7 = 8; "0.05" gives "5" and 1 - 2 = -1.
    const int whole = int(std::min(parts[0].find('.'), all.size()));
    const int exponent = parts.size() > 1 ? ParseNumber<int>(parts[1]) : 0;
    return {negative, std::string(TrimEnd(significant, "0")),
            significant.empty() ? 0 : whole - int(all.size() - significant.size()) + exponent};
  }

  // Keeps the first `count` digits, rounding a half up in magnitude. Dropping trailing nines does
  // the carry: "1996" to three digits becomes "1", then "2". If nothing is left, the carry makes a
  // new first digit: 0.996 to two digits becomes "1" with the point one higher. A negative `count`
  // leaves zero.
  void RoundToDigits(int count) {
    if (count >= int(digits.size())) return;
    const bool up = count >= 0 && digits[count] >= '5';
    digits = TrimEnd(digits.substr(0, std::max(count, 0)), up ? "9" : "0");
    if (!up) return;
    if (digits.empty()) {
      digits = "0";
      ++point;
    }
    ++digits.back();
  }

  // Position 0 is the first digit, and places outside the digits read as "0". The whole part ends
  // at `point`, where the decimals begin.
  std::string Run(int first, int end) const {
    std::string run;
    for (int i = first; i < end; ++i) run += i >= 0 && i < int(digits.size()) ? digits[i] : '0';
    return run;
  }

  // Ask after rounding: -0.001 as "F2" has no digits left and so loses its sign.
  std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }
};

struct Picture {
  int wholeDigits = 1;
  int fewestDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  std::string_view before;
  std::string_view after;

  static Picture Read(std::string_view format) {
    // Needs a "0" or "#" in the format, which FormatDecimal checks. "#,0.0#" gives one whole
    // digit, one to two decimals, and grouping.
    const std::size_t first = format.find_first_of("0#.");
    const std::size_t end = format.find_last_of("0#") + 1;
    const std::string_view places = format.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = TrimStart(places.substr(whole.size()), ".");
    const std::string_view padded = TrimStart(whole, "#,");
    return {int(padded.size() - std::ranges::count(padded, ',')),
            int(TrimEnd(decimals, "#").size()),
            int(decimals.size()),
            Contains(whole, ","),
            format.substr(0, first),
            format.substr(end)};
  }
};

struct StandardFormat {
  char letter = 'G';
  std::optional<int> precision;

  static std::optional<StandardFormat> Read(std::string_view format) {
    if (format.empty()) return StandardFormat{};
    const char letter = char(ToUpper(char32_t(format[0])));
    const std::string_view digits = format.substr(1);
    // A picture or other text is no standard format and gives nothing. A letter alone, such as
    // "F", is one, with no precision.
    if (letter < 'A' || letter > 'Z' || digits.size() > 2 || !std::ranges::all_of(digits, IsDigit)) return {};
    return StandardFormat{letter, TryParseNumber<int>(digits)};
  }
};

std::string Draw(Decimal number, const Picture& picture) {
  number.RoundToDigits(number.point + picture.mostDecimals);
  // Starts before position 0 when padding is needed: 7 drawn as "00" has point 1 and runs from -1
  // to 1, giving "07".
  std::string whole = number.Run(std::min(0, number.point - picture.wholeDigits), number.point);
  for (int at = int(whole.size()) - 3; picture.grouped && at > 0; at -= 3) whole.insert(at, ",");
  // Rounding has already dropped the digits past `mostDecimals`. A number rounded to nothing may
  // keep a negative point, and ending at 0 would then add zeros: 0.001 as "0.##" would be "0.00"
  // instead of "0".
  const int end = std::max(number.point + picture.fewestDecimals,
                           number.digits.empty() ? number.point : int(number.digits.size()));
  const std::string decimals = number.Run(number.point, end);
  return fmt::format("{}{}{}{}{}{}", number.Sign(), picture.before, whole, decimals.empty() ? "" : ".",
                     decimals, picture.after);
}

std::string General(Decimal number, int precision) {
  // Must come before the exponent is taken, as a carry can raise it: 999.9 as "G3" becomes
  // "1E+03".
  number.RoundToDigits(precision);
  const int exponent = number.point - 1;
  // At exponent -4 the digits reach at most `precision + 3` decimals, so Draw does not round
  // again.
  if (exponent >= -4 && exponent < precision) return Draw(number, {.mostDecimals = precision + 4});
  number.point = 1;
  return fmt::format("{}E{:+03}", Draw(number, {.mostDecimals = precision}), exponent);
}

std::string FormatDecimal(const Decimal& number, int precision, std::string_view format) {
  const auto standard = StandardFormat::Read(format);
  if (!standard) {
    return format.find_first_of("0#") == std::string_view::npos ? std::string(format)
                                                                : Draw(number, Picture::Read(format));
  }
  const int decimals = standard->precision.value_or(2);
  switch (standard->letter) {
    case 'G':
      // An empty precision does not compare greater than 0, so "G" and "G0" both use the precision
      // of the type.
      return General(number, standard->precision > 0 ? *standard->precision : precision);
    case 'R':
      return General(number, std::max(precision, int(number.digits.size())));
    case 'F':
    case 'N':
      return Draw(number, {1, decimals, decimals, standard->letter == 'N'});
    default:
      throw FormatError(fmt::format("\"{}\" is not a format for this number", format));
  }
}

template <class T>
std::string FormatFloating(T value, int precision, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const StandardFormat standard = StandardFormat::Read(format).value_or(StandardFormat{});
  // "G9" on a float needs more than the usual 7 digits, so they must be asked of fmt here.
  if (standard.letter == 'G') precision = std::max(precision, standard.precision.value_or(0));
  const std::string digits = standard.letter == 'R' ? fmt::format("{}", std::abs(value))
                                                    : fmt::format("{:.{}e}", std::abs(value), precision - 1);
  return FormatDecimal(Decimal::Read(value < 0, digits), precision, format);
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, 7, format); }
std::string FormatNumber(double value, std::string_view format) { return FormatFloating(value, 15, format); }

std::string FormatWholeNumber(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                              std::string_view format) {
  const auto standard = format.empty() ? StandardFormat{'D'} : StandardFormat::Read(format);
  const char letter = standard ? standard->letter : '\0';
  if (letter != 'D' && letter != 'X') {
    // 20 digits hold the largest 64-bit number, so "G" drops none.
    return FormatDecimal(Decimal::Read(negative, fmt::to_string(magnitude)), 20, format);
  }
  const int width = standard->precision.value_or(1);
  if (letter == 'D') return fmt::format("{}{:0{}}", negative ? "-" : "", magnitude, width);
  // `bits` has the width of the original type, so an int of -1 gives "FFFFFFFF". The format is not
  // empty here, since an empty one counts as D.
  return format[0] == 'x' ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
}

}  // namespace engine
