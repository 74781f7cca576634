#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// Shows how the game clock runs an action at a date, also across a restart, and how it divides the day.
class TimeTest : public engine::Component {
 public:
  static void Describe(engine::Type<TimeTest>& type);

  engine::Ref<engine::Label> feedback;
  /// Holds the date while the timer runs.
  std::string prefKey = "TIME_MANAGER_TEST";

  /// Five seconds.
  void SetTimer();
  void OnTimeUp();

  void GetPeriodNameByBlock(int i);
  void GetTotalDays();
  void GetArrangedInfo();
  void GetCurrentBlock();
  void GetTotalBlockByPeriod() {}

 private:
  void OnStart() override;
  void Schedule(engine::DateTime date);
};
