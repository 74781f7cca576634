#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

// A command holds a date as a text: a count of ticks, a calendar date, or one of these codes.
namespace Flowkit::DateText {

inline constexpr char kMinimum[] = "-1";
inline constexpr char kMaximum[] = "-2";
/// By the device's clock, as `kToday` is.
inline constexpr char kNow[] = "-3";
inline constexpr char kToday[] = "-4";

/// A calendar date becomes its count of ticks; any other text stays.
std::string ToTicks(const std::string& text);
/// None for a text that is no date. Throws `std::out_of_range` for a count that is none.
std::optional<engine::DateTime> Read(const std::string& text);

}  // namespace Flowkit::DateText
