#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/types/type.h"

enum class NModifierLapseMode { Multiple, Range };
enum class NDateLapseFlags { Date = 1, Month = 2, MonthDay = 4, WeekDay = 8, Hour = 16, Event = 32 };

/// One test of a moment against the calendar.
class NModifierLapse {
 public:
  static void Describe(engine::Type<NModifierLapse>& type);

  /// Whether `value` lies between the two bounds, both included, on a dial of `total` steps.
  static bool CheckIfIsInRange(int from, int to, int total, int value);

  virtual ~NModifierLapse() = default;

  virtual NDateLapseFlags Type() const = 0;
  virtual bool TimeInRange(engine::DateTime moment) const = 0;

  NModifierLapseMode LapseMode() const { return mode_; }
  void SetLapseMode(NModifierLapseMode mode) { mode_ = mode; }

 protected:
  /// `first` up to `last`; empty when `first` is the larger.
  static std::vector<int> Run(int first, int last);

 private:
  NModifierLapseMode mode_ = NModifierLapseMode::Multiple;
};

/// Days that come round: first `waitDays` hidden ones, then `showDays` shown, counted from 0001-01-01.
class NDaysEventLapse final : public NModifierLapse {
 public:
  static void Describe(engine::Type<NDaysEventLapse>& type);

  NDateLapseFlags Type() const override { return NDateLapseFlags::Event; }
  bool TimeInRange(engine::DateTime moment) const override;

  int WaitDays() const { return waitDays_; }
  int ShowDays() const { return showDays_; }

 private:
  int waitDays_ = 1;
  int showDays_ = 1;
};
