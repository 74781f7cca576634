#pragma once

#include "puzzle/windows/choice_window.h"

namespace engine {
class Label;
}

class ChapterGoalController;
class RewardFlight;

/// The window "Win". Its buttons wait for the piggy bank's bar.
class WinUI : public ChoiceWindow {
 public:
  static void Describe(engine::Type<WinUI>& type);

  /// A completed cycle opens the piggy bank, which then offers the next level.
  void HandleChapterGoalAnimationComplete(bool chapterCompleted);
  /// The level that opens the world offers nothing else.
  void EnableWorldButton();
  void AnimateWorldButton();

  void PlayNextLevel();
  void OnGoToWorldButtonClicked();
  /// No power-ups are on offer here.
  void GetPowerUps() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOpened() override;

  engine::Ref<engine::Label> levelText_;
  engine::Ref<engine::Label> levelButtonText_;
  engine::Ref<engine::Transform> nextLevelButtonTransform_;
  engine::Ref<ChapterGoalController> chapterGoalController_;
  engine::Ref<engine::Label> starsReceivedText_;
  engine::Ref<engine::SceneObject> goToWorldButton_;
  engine::Ref<RewardFlight> starFlight_;
  bool isLevelTutorial_ = false;
};
