/*
 * Declares the window that joins two sets of cards, their looks and their contents, by day index.
 */
#pragma once

#include "meta/daily_reward/daily_reward_tester_states.h"
#include "shell/windows/menu_window.h"

class DailyRewardContainer;

/// The window "DailyReward": a card for each day of the cycle.
class DailyRewardUI : public VantorFramework::MenuWindow {
 public:
  static void Describe(engine::Type<DailyRewardUI>& type);

  engine::Ref<DailyRewardTesterStates> RewardStates;
  // The position in the list is the day, from 0. Each entry needs a day in the cycle and in the
  // saved record.
  std::vector<engine::Ref<DailyRewardContainer>> RewardContainers;

  void Show(float animationTime, VantorFramework::UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  void OnDailyRewardUpdated();
  static DailyRewardTesterStates::RewardState GetRewardState(int dayIndex);

 private:
  void OnStart() override;
  void SetStates();
  void SetData();
};
