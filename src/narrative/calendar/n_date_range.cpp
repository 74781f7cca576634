/*
 * Converts a date range to text and back, with the same two marks used for writing and for finding
 * the dates.
 */
#include "narrative/calendar/n_date_range.h"

namespace {

constexpr std::string_view kStartMark = "start: ";
constexpr std::string_view kEndMark = ", end: ";

}  // namespace

NDateRange NDateRange::FromString(std::string_view text) {
  const auto startAt = text.find(kStartMark);
  const auto endAt = text.find(kEndMark, startAt);
  // One test covers both marks: if the start mark is absent, the second search begins at npos and
  // finds nothing either.
  if (endAt == text.npos) return Default();
  const auto start = engine::DateTime::TryParse(text.substr(0, endAt).substr(startAt + kStartMark.size()));
  const auto end = engine::DateTime::TryParse(text.substr(endAt + kEndMark.size()));
  return start && end ? NDateRange(*start, *end) : Default();
}

std::string NDateRange::ToString() const {
  return fmt::format("{}{}{}{}", kStartMark, startDate_.ToString(), kEndMark, endDate_.ToString());
}
