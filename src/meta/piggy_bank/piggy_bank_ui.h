#pragma once

#include "engine/animation/tweens/tween.h"
#include "puzzle/windows/choice_window.h"

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

class RewardFlight;

/// The window "PiggyBank": the piggy glows and breaks, its Coins are credited, and the buttons appear.
class PiggyBankUI : public ChoiceWindow {
 public:
  static void Describe(engine::Type<PiggyBankUI>& type);

  /// What the next showing pays. It is saved, so that the next launch pays it if this one ends too soon.
  static void SetRewardData(int coins);

  void OnNextLevelButtonClicked();
  void OnGoToWorldButtonClicked();

 private:
  void OnStart() override;
  void OnOpened() override;
  void OnReturned() override { ShowChoices(); }
  void OnDisable() override { reveal_.Kill(); }

  void ClearGlow();
  void StartShowRewardsAnimation();
  void BreakPiggy();
  void Pay();
  void ShowChoices();
  /// What the window shows of the reward goes with a choice at once, so that only its shade stays over the
  /// level while the choice goes ahead: the counter above the shade would look as the level's own, which
  /// takes no press until then.
  void LeaveTheReward();

  engine::Ref<engine::SceneObject> nekoContainer_;
  engine::Ref<engine::SceneObject> nextLevelButton_;
  engine::Ref<engine::SceneObject> goToWorldButton_;
  engine::Ref<engine::SceneObject> coinsContainer_;
  /// Where the coins fly to, over the shade, in the place of the level's own counter.
  engine::Ref<engine::SceneObject> coinsCounter_;
  engine::Ref<engine::SceneObject> piggyObject_;
  engine::Ref<engine::SceneObject> coinObject_;
  engine::Ref<engine::Label> coinsText_;
  engine::Ref<engine::Label> dialogText_;
  engine::Ref<engine::Image> flashImage_;
  engine::Ref<engine::Material> piggyMat_;
  /// The property of `piggyMat` that runs from 0 to 1 as the piggy glows.
  std::string matFloat_ = "_Value";
  // In seconds.
  float matUpTime_ = 0.35F;
  float imgUpTime_ = 0.15F;
  float intervalValue_ = 0.35F;
  float imgDownTime_ = 0.25F;
  float matDownTime_ = 0.35F;
  float coinsScaleTime_ = 0.25F;
  engine::Ref<RewardFlight> coinFlight_;

  engine::RoutineHandle suspense_;
  engine::Tween reveal_;
};
