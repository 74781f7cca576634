#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The bar in the window "Win" that counts won levels towards the piggy bank, and opens it when it is full.
/// It must start before the first level does.
class ChapterGoalController : public engine::Component {
 public:
  static void Describe(engine::Type<ChapterGoalController>& type);

  /// After each filling; true when that completed the cycle.
  engine::Event<bool> OnBarAnimationComplete;

  /// The place of a level index in the cycle, from 1.
  static int CalculateLevel(int level, int levelsToComplete) { return level % levelsToComplete + 1; }

  /// As a level starts.
  void SetGoalData();
  /// As it is won.
  void AnimateChapterBar();
  void OpenPiggyBankWindow();

 private:
  void OnStart() override;
  void FillPiggyBank() const;
  void AnimateHighlight(bool chapterCompleted);
  engine::Routine FinishBarAnimation(bool chapterCompleted);

  engine::Ref<engine::Label> chapterGoalText_;
  std::vector<engine::Ref<engine::Image>> chapterGoalFillImages_;
  // The highlight of a completed cycle.
  engine::Ref<engine::SceneObject> backgroundObject_;
  engine::Ref<engine::Image> backgroundImage_;
  engine::Color backgroundShowColor_ = engine::Color::White();
  engine::Color backgroundHideColor_ = engine::Color::White();
  float fillImageDuration_ = 0.5F;
  float fillImageDelay_ = 0.7F;

  /// The place in the cycle, not the saved level index.
  int currentLevelIndex_ = 0;
  int totalLevels_ = 0;
};
