/*
 * Reads dates from text, either in the common written forms or by a given pattern. The helpers
 * take characters from a scanner and fill a Reading; a mismatch is noted in the scanner with
 * Demand and asked about once at the end. Only then does ToDate build the date, whose constructor
 * refuses fields out of range, so the helpers need not check every number.
 */
#include "engine/core/date_time.h"
#include "engine/core/format_error.h"
#include "engine/core/strings.h"
#include "engine/core/text_scanner.h"
#include "engine/core/time_pattern.h"

namespace engine {
namespace {

/// A date as it was written, not checked yet.
struct Reading {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fractionTicks = 0;
  // None when the text names no zone, which differs from a zone of zero.
  std::optional<TimeSpan> zone;

  std::optional<DateTime> ToDate() const {
    try {
      const DateTime date = DateTime(year, month, day, hour, minute, second) + TimeSpan(fractionTicks);
      // The offset is subtracted to reach UTC: 12:00 at +02:00 becomes 10:00 before it turns into
      // local time.
      return zone ? (date - *zone).WithKind(DateTimeKind::Utc).ToLocalTime() : date;
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }
};

int ReadYear(TextScanner& scanner, int fewest, int most) {
  // The digits are counted before Number takes them. Where at most two are allowed, the digits of
  // a following field do not pass for a century.
  const bool hasCentury = std::min(scanner.CountDigits(), most) > 2;
  const int year = scanner.Number(fewest, most);
  // 29 gives 2029 and 30 gives 1930; a year of three or four digits stays as written.
  return hasCentury ? year : year + (year < 30 ? 2000 : 1900);
}

void ReadDate(TextScanner& scanner, Reading& reading) {
  const auto separator = [&] { scanner.Demand(scanner.SkipOneOf("-/.")); };
  // Only a year may have more than two digits, so "2024-1-31" starts with the year and "1/31/2024"
  // with the month.
  const bool yearFirst = scanner.CountDigits() > 2;
  if (yearFirst) {
    reading.year = scanner.Number(3, 4);
    separator();
  }
  reading.month = scanner.Number(1, 2);
  separator();
  reading.day = scanner.Number(1, 2);
  if (yearFirst) return;
  separator();
  reading.year = ReadYear(scanner, 2, 4);
}

bool ReadHalfOfDay(TextScanner& scanner, Reading& reading) {
  const bool morning = scanner.Skip("AM");
  if (!morning && !scanner.Skip("PM")) return false;
  scanner.Demand(!morning || reading.hour <= 12);
  // The hour must be read by now. 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15; an hour
  // such as 15 may stand with PM and is kept.
  if (reading.hour <= 12) reading.hour = reading.hour % 12 + (morning ? 0 : 12);
  return true;
}

void ReadTime(TextScanner& scanner, Reading& reading) {
  reading.hour = scanner.Number(1, 2);
  scanner.Demand(scanner.Skip(":"));
  reading.minute = scanner.Number(1, 2);
  if (scanner.Skip(":")) reading.second = scanner.Number(1, 2);
  if (scanner.Skip(".")) reading.fractionTicks = scanner.FractionTicks();
  scanner.SkipBlanks();
  ReadHalfOfDay(scanner, reading);
}

std::optional<TimeSpan> ReadZone(TextScanner& scanner) {
  scanner.SkipBlanks();
  if (scanner.Skip("Z") || scanner.Skip("GMT")) return TimeSpan::Zero();
  const bool west = scanner.Skip("-");
  if (!west && !scanner.Skip("+")) return std::nullopt;
  const int hours = scanner.Number(1, 2);
  // Minutes may follow with or without a colon, as in +05:30 and +0530, or be left out.
  const int minutes = scanner.Skip(":") || scanner.AtDigit() ? scanner.Number(2, 2) : 0;
  scanner.Demand(hours <= 14 && minutes < 60);
  return west ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
}

void ReadField(TextScanner& scanner, PatternStep step, Reading& reading) {
  // A doubled letter demands two digits, a single one takes one or two.
  const auto number = [&] { return scanner.Number(step.run, 2); };
  switch (step.character) {
    case 'y':
      reading.year = ReadYear(scanner, step.run, step.run > 2 ? 4 : 2);
      break;
    case 'M':
      reading.month = number();
      break;
    case 'd':
      reading.day = number();
      break;
    case 'H':
      reading.hour = number();
      break;
    case 'h':
      reading.hour = number();
      scanner.Demand(reading.hour <= 12);
      reading.hour %= 12;
      break;
    case 'm':
      reading.minute = number();
      break;
    case 's':
      reading.second = number();
      break;
    case 'f':
      // The text must have exactly as many digits here as the pattern has letters.
      scanner.Demand(scanner.CountDigits() == step.run);
      reading.fractionTicks = scanner.FractionTicks();
      break;
    default:
      scanner.Demand(ReadHalfOfDay(scanner, reading));
  }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  TextScanner scanner(Trim(text));
  Reading reading;
  ReadDate(scanner, reading);
  // A date alone leaves the time at midnight and the zone unset.
  if (!scanner.AtEnd()) {
    scanner.Demand(scanner.SkipOneOf("T "));
    scanner.SkipBlanks();
    ReadTime(scanner, reading);
    reading.zone = ReadZone(scanner);
  }
  return scanner.Succeeded() ? reading.ToDate() : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
  TextScanner scanner(text);
  Reading reading;
  for (const PatternStep step : SplitPattern(pattern, "yMdHhmsft")) {
    if (step.run == 0) {
      scanner.Demand(scanner.SkipOneOf({&step.character, 1}));
    } else {
      ReadField(scanner, step, reading);
    }
  }
  return scanner.Succeeded() ? reading.ToDate() : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) { return ParsedOrThrow(TryParse(text), text, "a date"); }

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  return ParsedOrThrow(TryParseExact(text, pattern), text, fmt::format("a date of the form {}", pattern));
}

}  // namespace engine
