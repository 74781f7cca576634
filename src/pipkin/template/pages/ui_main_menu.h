#pragma once

#include <typeindex>

#include "pipkin/template/currencies/currency_ui_panel_simple.h"
#include "pipkin/template/pages/pulse.h"
#include "pipkin/template/pages/ui_main_menu_button.h"
#include "pipkin/template/pages/ui_no_ads_pop_up.h"

namespace Pipkin {

class AddLivesPanel;

/// The page over the map: play, coins, lives, and the ways to the store and to no ads.
class UIMainMenu final : public UIPage {
 public:
  static void Describe(engine::Type<UIMainMenu>& type);

  /// Where the side buttons wait, beyond the screen's edge.
  float STORE_AD_RIGHT_OFFSET_X = 300;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void ShowTapToPlay(bool immediately = false);
  void HideTapToPlayButton(bool immediately = false);
  /// It stays hidden once forced ads are off.
  void ShowAdButton(bool immediately = false);
  void HideAdButton(bool immediately = false) { noAdsButton_.Hide(immediately); }
  void OnAdPurchased(ProductKeyType productKeyType);

  void PlayButton();
  void OnLevelOnMapSelected(int levelId);
  /// A level costs a life. Without one, the player is first offered a video.
  void OnPlayTriggered(int levelId);
  void IAPStoreButton();
  void OnIapStoreClosed(engine::Ref<UIPage> page, std::type_index pageType);
  void NoAdButton();
  void AddCoinsButton();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowSideButtons();
  void HideSideButtons();
  void StopTapToPlay();

  engine::Ref<engine::RectTransform> safeAreaRectTransform_;
  engine::Ref<engine::RectTransform> tapToPlayRect_;
  engine::Ref<engine::Button> playButton_;
  engine::Ref<engine::Label> playButtonText_;
  UIScaleAnimation coinsLabelScalable_;
  engine::Ref<CurrencyUIPanelSimple> coinsPanel_;
  UIScaleAnimation livesIndicatorScalable_;
  engine::Ref<AddLivesPanel> addLivesPanel_;
  UIMainMenuButton iapStoreButton_;
  UIMainMenuButton noAdsButton_;
  engine::Ref<UINoAdsPopUp> noAdsPopUp_;

  TweenCasePtr tapToPlayScale_;
  Pulse tapToPlayPingPong_;
  TweenCasePtr showHideStoreAdButtonDelayTweenCase_;
};

}  // namespace Pipkin
