/*
 * Runs the page after a win as a chain of callbacks, where each step starts the next. Showing it
 * counts the reward up, pushes the label, flies the coins and credits them, and only then offers
 * the video, with the buttons that decline it a second later. The reward is read on show and kept,
 * since the video's bonus is worked out from it. A finished video counts and pays the bonus the
 * same way, then brings back the ways on; an unfinished one acts as a tap on next.
 */
#include "pipkin/template/pages/ui_complete.h"

#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/game/level_controller.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {
namespace {

// Applied to the reward already paid, so a reward of 20 brings 60 more for the video, 80 in all.
constexpr int kRewardMultiplier = 3;
constexpr int kFlyingCoins = 10;
constexpr float kCountSeconds = 0.3F;
constexpr float kHideSeconds = 0.25F;

}  // namespace

void UIComplete::Describe(engine::Type<UIComplete>& type) {
  type.Field("safeAreaTransform", &UIComplete::safeAreaTransform_)
      .Field("backgroundFade", &UIComplete::backgroundFade_)
      .Field("levelCompleteLabel", &UIComplete::levelCompleteLabel_)
      .Field("rewardLabel", &UIComplete::rewardLabel_)
      .Field("rewardAmountText", &UIComplete::rewardAmountText_)
      .Field("coinsPanelScalable", &UIComplete::coinsPanelScalable_)
      .Field("coinsPanelUI", &UIComplete::coinsPanelUI_)
      .Field("multiplyRewardButtonFade", &UIComplete::multiplyRewardButtonFade_)
      .Field("homeButtonScaleAnimation", &UIComplete::homeButtonScaleAnimation_)
      .Field("nextLevelButtonScaleAnimation", &UIComplete::nextLevelButtonScaleAnimation_)
      .Field("multiplyRewardButton", &UIComplete::multiplyRewardButton_)
      .Field("homeButton", &UIComplete::homeButton_)
      .Field("nextLevelButton", &UIComplete::nextLevelButton_);
}

void UIComplete::Init() {
  multiplyRewardButton_->onClick.Add(this, &UIComplete::MultiplyRewardButton);
  homeButton_->onClick.Add(this, &UIComplete::HomeButton);
  nextLevelButton_->onClick.Add(this, &UIComplete::NextLevelButton);
  coinsPanelUI_->Init();
  NotchSaveArea::RegisterRectTransform(safeAreaTransform_);
}

void UIComplete::PlayShowAnimation() {
  // Resets what an earlier showing left behind, including a pending ShowWaysOn.
  HideChoices();
  backgroundFade_.Show(0.3F);
  levelCompleteLabel_.Show();
  coinsPanelScalable_.Show();
  currentReward_ = LevelController::Instance()->CurrentReward();
  // Built from the end backwards: counting calls push, push calls pay, and pay leads to
  // OfferChoices.
  const auto pay = [this] { Pay(currentReward_, {this, &UIComplete::OfferChoices}); };
  const auto push = [this, pay] {
    DOPushScale(rewardLabel_.Transform(), 1.1F, 1.0F, 0.2F, 0.2F)->OnComplete({this, pay});
  };
  ShowRewardLabel(float(currentReward_), false, kCountSeconds, {this, push});
}

void UIComplete::PlayHideAnimation() {
  if (!IsPageDisplayed()) return;
  backgroundFade_.Hide(kHideSeconds);
  coinsPanelScalable_.Hide();
  // Waits as long as the fade lasts, so that the page is not reported closed while it is still
  // fading.
  Tween::DelayedCall(kHideSeconds, {this, [this] { UIController::OnPageClosed(*this); }});
}

void UIComplete::ShowRewardLabel(float rewardAmounts, bool immediately, float duration,
                                 SimpleCallback onCompleted) {
  // The cast drops the fraction, so 12.9 on the way up reads +12.
  const auto write = [this](float amount) { rewardAmountText_->text = fmt::format("+{}", int(amount)); };
  rewardLabel_.Show(1.1F, 0.5F, 0, immediately);
  // Written before the tween starts, so the label does not open with the text of the last reward.
  write(immediately ? rewardAmounts : 0);
  if (immediately) return onCompleted();
  Tween::DoFloat(0, rewardAmounts, duration, {this, write})->OnComplete(std::move(onCompleted));
}

void UIComplete::Pay(int amount, SimpleCallback onPaid) {
  // Adds the whole amount, however many coins fly, and does so before onPaid runs.
  const auto credit = [amount, onPaid = std::move(onPaid)] {
    CurrencyController::Add(CurrencyType::Coins, amount);
    onPaid();
  };
  FloatingCloud::SpawnCurrency("Coins", rewardLabel_.Transform()->GetRectTransform(),
                               coinsPanelUI_->GetRectTransform(), kFlyingCoins, "", {this, credit});
}

void UIComplete::HideChoices() {
  KillActive(noThanksAppearTween_);
  HideMultiplyButton();
  AllowWaysOn(false);
  homeButtonScaleAnimation_.HideAtOnce();
  nextLevelButtonScaleAnimation_.HideAtOnce();
  areWaysOnShown_ = false;
}

void UIComplete::OfferChoices() {
  multiplyRewardButtonFade_.Show();
  multiplyRewardButton_->interactable = true;
  AllowWaysOn(true);
  noThanksAppearTween_ = Tween::DelayedCall(1, {this, &UIComplete::ShowWaysOn});
}

void UIComplete::ShowWaysOn() {
  AllowWaysOn(true);
  // Already true when the video was taken after the buttons had appeared; then they are only made
  // tappable again, without a second entrance.
  if (std::exchange(areWaysOnShown_, true)) return;
  homeButtonScaleAnimation_.Show(1.05F, 0.25F);
  nextLevelButtonScaleAnimation_.Show(1.05F, 0.25F);
}

void UIComplete::AllowWaysOn(bool allowed) {
  homeButton_->interactable = nextLevelButton_->interactable = allowed;
}

void UIComplete::HideMultiplyButton() {
  multiplyRewardButtonFade_.HideAtOnce();
  multiplyRewardButton_->interactable = false;
}

void UIComplete::MultiplyRewardButton() {
  PlayButtonSound();
  // Stops ShowWaysOn from bringing the buttons in, and enabling them again, while the video plays.
  KillActive(noThanksAppearTween_);
  AllowWaysOn(false);
  AdsManager::ShowRewardBasedVideo({this, &UIComplete::OnVideoFinished}, true);
}

void UIComplete::OnVideoFinished(bool completed) {
  // Called directly, so it works although the next button was disabled when the video began.
  if (!completed) return NextLevelButton();
  HideMultiplyButton();
  const int bonus = currentReward_ * kRewardMultiplier;
  const auto pay = [this, bonus] { Pay(bonus, {this, &UIComplete::ShowWaysOn}); };
  ShowRewardLabel(float(bonus), false, kCountSeconds, {this, pay});
}

void UIComplete::NextLevelButton() {
  LevelController& level = *LevelController::Instance();
  // With levels 0 to 9 and a reached index of 10 there is none to load, so the index is clamped.
  // HomeButton then plays the sound itself, hence the return before the one below.
  if (!MapLinker::HasLevel(level.MaxReachedLevelIndex())) {
    level.ClampMaxReachedLevel();
    return HomeButton();
  }
  PlayButtonSound();
  UIController::HidePage<UIComplete>([] { GameController::LoadNextLevel(); });
}

void UIComplete::HomeButton() {
  PlayButtonSound();
  UIController::HidePage<UIComplete>(&GameController::ReturnToMenu);
  LivesManager::AddLife();
}

}  // namespace Pipkin
