/*
 * Holds a pair of moments as a value that can be compared, tested for a moment and turned into
 * text.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"

class NDateRange {
 public:
  /// All of time.
  static NDateRange Default() { return {engine::DateTime::MinValue(), engine::DateTime::MaxValue()}; }
  /// Reads what `ToString` writes. Any other text gives the default.
  static NDateRange FromString(std::string_view text);

  // The order is not checked: a start later than the end is kept, and Contains is then false for
  // every moment.
  NDateRange(engine::DateTime start, engine::DateTime end) : startDate_(start), endDate_(end) {}

  engine::DateTime StartDate() const { return startDate_; }
  engine::DateTime EndDate() const { return endDate_; }
  bool Contains(engine::DateTime moment) const { return startDate_ <= moment && moment <= endDate_; }
  std::string ToString() const;

  bool operator==(const NDateRange&) const = default;

 private:
  engine::DateTime startDate_;
  engine::DateTime endDate_;
};
