#pragma once

#include <memory>

#include "engine/core/date_time.h"
#include "pipkin/save/save_object.h"
#include "pipkin/template/offers/rewards_holder.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Pipkin {

/// An offer that is free again once its time has passed, by the device's clock.
class TimerRewardsHolder final : public RewardsHolder {
 public:
  static constexpr char DEFAULT_BUTTON_TEXT[] = "FREE";

  static void Describe(engine::Type<TimerRewardsHolder>& type);
  /// "04:59", or from an hour on "1:04:59".
  static std::string FormatTimer(engine::TimeSpan span);

  std::string saveID = "uniqueTimerSaveID";
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> timerText;
  int timerDurationInMinutes = 0;

  void OnButtonClicked();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowCountdown(engine::TimeSpan remaining);

  std::shared_ptr<SimpleLongSave> save_;
  engine::DateTime timerStartTime_;
};

}  // namespace Pipkin
