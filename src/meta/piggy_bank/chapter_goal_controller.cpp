/*
 * Counts won levels through a repeating cycle and, at the end of a cycle, stores a reward and
 * opens the window that pays it. The level start event fixes the place in the cycle and its
 * length, and the level completed event reads both, so a start has to come before a completion. On
 * a win the bar images fill up to the current place, and the first image's tween then starts the
 * routine that opens the window and tells listeners.
 */
#include "meta/piggy_bank/chapter_goal_controller.h"

#include "engine/animation/tweens/tweens.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "meta/chapters/chapters_manager.h"
#include "meta/levels/level_configuration_controller.h"
#include "meta/piggy_bank/piggy_bank_ui.h"
#include "puzzle/game/vantor_custom_game_controller.h"
#include "shell/windows/menu_controller.h"

using namespace engine;
using namespace VantorFramework;
using Game = CustomManagers::VantorCustom_GameController;

void ChapterGoalController::Describe(Type<ChapterGoalController>& type) {
  type.Field("ChapterGoalText", &ChapterGoalController::chapterGoalText_)
      .Field("chapterGoalFillImages", &ChapterGoalController::chapterGoalFillImages_)
      .Field("BackgroundObject", &ChapterGoalController::backgroundObject_)
      .Field("BackgroundImage", &ChapterGoalController::backgroundImage_)
      .Field("BackgroundShowColor", &ChapterGoalController::backgroundShowColor_)
      .Field("BackgroundHideColor", &ChapterGoalController::backgroundHideColor_)
      .Field("FillImageDuration", &ChapterGoalController::fillImageDuration_)
      .Field("FillImageDelay", &ChapterGoalController::fillImageDelay_);
}

void ChapterGoalController::OnStart() {
  Game::OnLevelStartEvent.Add(this, &ChapterGoalController::SetGoalData);
  Game::OnLevelCompletedEvent.Add(this, &ChapterGoalController::AnimateChapterBar);
}

void ChapterGoalController::SetGoalData() {
  // The floor of 1 keeps a configured 0 out of the modulo in CalculateLevel and out of the
  // division that fills the bar.
  totalLevels_ = std::max(LevelConfigurationController::Instance->LevelsCompletetedToTriggerPiggyBank, 1);
  // With a cycle of 5, level index 7 gives 7 % 5 + 1 = 3, so the text reads "3/5".
  currentLevelIndex_ = CalculateLevel(ChaptersManager::Instance->CurrentLevelIndex(), totalLevels_);
  chapterGoalText_->text = fmt::format("{0}/{1}", currentLevelIndex_, totalLevels_);
}

void ChapterGoalController::AnimateChapterBar() {
  const bool chapterCompleted = currentLevelIndex_ >= totalLevels_;
  // Stored before a tween starts, so the amount is in place when the window opens later.
  if (chapterCompleted) FillPiggyBank();
  const auto fillAt = [this](int place) {
    return static_cast<float>(place) / static_cast<float>(totalLevels_);
  };
  for (const Ref<Image> image : chapterGoalFillImages_) {
    Tweens::Kill(image);
    // The bar starts at the place before this win: at 3 of 5 it runs from 0.4 to 0.6, and at 1 of
    // 5 from 0.
    image->fillAmount = fillAt(currentLevelIndex_ - 1);
    const Tween fill = Tweens::Fill(image, fillAt(currentLevelIndex_), fillImageDuration_);
    fill.SetEase(Ease::Linear).SetDelay(fillImageDelay_);
    // The images share one duration and delay, so the first one speaks for them all and the
    // routine starts once per win. With an empty list neither the window nor the event follows.
    if (image != chapterGoalFillImages_.front()) continue;
    fill.OnComplete({this, [this, chapterCompleted] { StartRoutine(FinishBarAnimation(chapterCompleted)); }});
  }
  AnimateHighlight(chapterCompleted);
}

void ChapterGoalController::AnimateHighlight(bool chapterCompleted) {
  backgroundObject_->SetActive(chapterCompleted);
  Tweens::Kill(backgroundImage_);
  // Reset before the early return, so that a highlight from an earlier cycle leaves no colour
  // behind.
  backgroundImage_->color = backgroundHideColor_;
  if (!chapterCompleted) return;
  Tweens::Tint(Ref<Graphic>(backgroundImage_), backgroundShowColor_, 1).SetEase(Ease::Linear).SetDelay(0.35F);
}

Routine ChapterGoalController::FinishBarAnimation(bool chapterCompleted) {
  co_await Seconds{0.45};
  if (chapterCompleted) OpenPiggyBankWindow();
  OnBarAnimationComplete.Invoke(chapterCompleted);
}

// Looked up by the place in the cycle, so every piggy bank pays the same.
void ChapterGoalController::FillPiggyBank() const {
  const LevelConfiguration& range =
      LevelConfigurationController::Instance->GetLevelConfigurationData().GetLevelConfigurationOrLast(
          currentLevelIndex_);
  PiggyBankUI::SetRewardData(range.ChapterGoalData->GoalAmount);
}

void ChapterGoalController::OpenPiggyBankWindow() {
  MenuController::Instance()->ShowWindow(WindowIDs::PIGGY_BANK_WINDOW_ID, true);
}
