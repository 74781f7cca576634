#pragma once

#include "pipkin/template/currencies/currency_ui_panel_simple.h"
#include "pipkin/ui/pages/ui_page.h"
#include "pipkin/ui/ui_animations.h"

namespace Pipkin {

/// The page of a won level. It pays the reward, and offers three times as much again for a video.
class UIComplete final : public UIPage {
 public:
  static void Describe(engine::Type<UIComplete>& type);

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  /// Counts up from "+0".
  void ShowRewardLabel(float rewardAmounts, bool immediately = false, float duration = 0.3F,
                       SimpleCallback onCompleted = {});

  /// A video that is not watched to its end leads on to the next level.
  void MultiplyRewardButton();
  /// After the last level of a finite list it goes home instead.
  void NextLevelButton();
  /// Gives back the life that the level cost.
  void HomeButton();

 private:
  void HideChoices();
  void OfferChoices();
  void ShowWaysOn();
  void AllowWaysOn(bool allowed);
  void HideMultiplyButton();
  void OnVideoFinished(bool completed);
  /// Flies the coins into the panel, and credits them as they land.
  void Pay(int amount, SimpleCallback onPaid);

  engine::Ref<engine::RectTransform> safeAreaTransform_;
  UIFadeAnimation backgroundFade_;
  UIScaleAnimation levelCompleteLabel_;
  UIScaleAnimation rewardLabel_;
  engine::Ref<engine::Label> rewardAmountText_;
  UIScaleAnimation coinsPanelScalable_;
  engine::Ref<CurrencyUIPanelSimple> coinsPanelUI_;
  UIFadeAnimation multiplyRewardButtonFade_;
  UIScaleAnimation homeButtonScaleAnimation_;
  UIScaleAnimation nextLevelButtonScaleAnimation_;
  engine::Ref<engine::Button> multiplyRewardButton_;
  engine::Ref<engine::Button> homeButton_;
  engine::Ref<engine::Button> nextLevelButton_;

  /// The wait before the buttons that decline the video appear.
  TweenCasePtr noThanksAppearTween_;
  bool areWaysOnShown_ = false;
  int currentReward_ = 0;
};

}  // namespace Pipkin
