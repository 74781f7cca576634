/*
 * Runs the main menu and its way into a level. Showing refreshes the level number, plays the
 * widgets in, adds the side buttons after a short delay and listens for taps on the map; hiding
 * takes the widgets away at once but leaves the shared level label. The play button and the map
 * both end in OnPlayTriggered, which starts the level for a life or asks for one first. Opening
 * the store closes the menu, and a listener for closing pages brings it back.
 */
#include "pipkin/template/pages/ui_main_menu.h"

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/game/game_controller.h"
#include "pipkin/template/game/level_controller.h"
#include "pipkin/template/lives/add_lives_panel.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/template/map/map_behavior.h"
#include "pipkin/template/map/map_level_behavior.h"
#include "pipkin/template/pages/ui_level_number_text.h"
#include "pipkin/template/purchases/iap_manager.h"
#include "pipkin/template/store/ui_store.h"
#include "pipkin/tween/shapes/transform_tween_cases.h"
#include "pipkin/tween/tween.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {
namespace {

constexpr float kSideButtonsDelay = 0.12F;
constexpr float kSecondsUntilLifeIsTaken = 2;

// Both ways to start a level come here, so that each costs one life, taken 2 seconds after the
// load is asked for.
void PlayForALife(int levelId) {
  GameController::LoadLevel(levelId);
  Tween::DelayedCall(kSecondsUntilLifeIsTaken, &LivesManager::RemoveLife);
}

}  // namespace

void UIMainMenu::Describe(engine::Type<UIMainMenu>& type) {
  type.Field("STORE_AD_RIGHT_OFFSET_X", &UIMainMenu::STORE_AD_RIGHT_OFFSET_X)
      .Field("safeAreaRectTransform", &UIMainMenu::safeAreaRectTransform_)
      .Field("tapToPlayRect", &UIMainMenu::tapToPlayRect_)
      .Field("playButton", &UIMainMenu::playButton_)
      .Field("playButtonText", &UIMainMenu::playButtonText_)
      .Field("coinsLabelScalable", &UIMainMenu::coinsLabelScalable_)
      .Field("coinsPanel", &UIMainMenu::coinsPanel_)
      .Field("livesIndicatorScalable", &UIMainMenu::livesIndicatorScalable_)
      .Field("addLivesPanel", &UIMainMenu::addLivesPanel_)
      .Field("iapStoreButton", &UIMainMenu::iapStoreButton_)
      .Field("noAdsButton", &UIMainMenu::noAdsButton_)
      .Field("noAdsPopUp", &UIMainMenu::noAdsPopUp_);
}

// The event is static, so without the removal in OnDisable it would keep a handler for a disabled
// menu.
void UIMainMenu::OnEnable() { IAPManager::OnPurchaseComplete.Add(this, &UIMainMenu::OnAdPurchased); }
void UIMainMenu::OnDisable() { IAPManager::OnPurchaseComplete.RemoveAllOf(this); }

void UIMainMenu::Init() {
  coinsPanel_->Init();
  noAdsPopUp_->Init();
  iapStoreButton_.Init(STORE_AD_RIGHT_OFFSET_X);
  noAdsButton_.Init(STORE_AD_RIGHT_OFFSET_X);
  iapStoreButton_.Button()->onClick.Add(this, &UIMainMenu::IAPStoreButton);
  noAdsButton_.Button()->onClick.Add(this, &UIMainMenu::NoAdButton);
  coinsPanel_->addButton->onClick.Add(this, &UIMainMenu::AddCoinsButton);
  playButton_->onClick.Add(this, &UIMainMenu::PlayButton);
  NotchSaveArea::RegisterRectTransform(safeAreaRectTransform_);
}

void UIMainMenu::PlayShowAnimation() {
  // Indices start at 0 and labels at 1, so a reached index of 4 reads LEVEL 5 on the label and on
  // the play button.
  const int levelNumber = LevelController::Instance()->MaxReachedLevelIndex() + 1;
  // Also drops a delayed call left over from an earlier showing, so the side buttons do not come
  // in twice.
  HideSideButtons();
  ShowTapToPlay();
  coinsLabelScalable_.Show();
  livesIndicatorScalable_.Show();
  UILevelNumberText::Instance()->UpdateLevelNumber(levelNumber);
  UILevelNumberText::Show(false);
  playButtonText_->text = engine::Format(UILevelNumberText::LEVEL_LABEL, levelNumber);
  showHideStoreAdButtonDelayTweenCase_ =
      Tween::DelayedCall(kSideButtonsDelay, {this, &UIMainMenu::ShowSideButtons});
  // Added on show and removed on hide, so that map taps start a level only while the menu is up,
  // and one tap is handled once.
  MapLevelAbstractBehavior::OnLevelClicked.Add(this, &UIMainMenu::OnLevelOnMapSelected);
  UIController::OnPageOpened(*this);
}

void UIMainMenu::PlayHideAnimation() {
  HideSideButtons();
  HideTapToPlayButton(true);
  coinsLabelScalable_.HideAtOnce();
  livesIndicatorScalable_.HideAtOnce();
  MapLevelAbstractBehavior::OnLevelClicked.RemoveAllOf(this);
  UIController::OnPageClosed(*this);
}

void UIMainMenu::ShowSideButtons() {
  ShowAdButton();
  iapStoreButton_.Show();
}

void UIMainMenu::HideSideButtons() {
  // Killed first, or the hidden buttons would come back when the delay runs out.
  KillActive(showHideStoreAdButtonDelayTweenCase_);
  HideAdButton(true);
  iapStoreButton_.Hide(true);
}

void UIMainMenu::ShowTapToPlay(bool immediately) {
  // Ends the entrance and the pulse first, since either would go on changing the scale that is set
  // next.
  StopTapToPlay();
  tapToPlayRect_->SetLocalScale(engine::Vec3(immediately ? 1 : 0));
  if (immediately) return tapToPlayPingPong_.Start(tapToPlayRect_);
  tapToPlayScale_ =
      DOPushScale(tapToPlayRect_, 1.2F, 1.0F, 0.35F, 0.2F, Ease::Type::CubicOut, Ease::Type::CubicIn);
  // The pulse waits for the push to complete, because both scale the same rect.
  tapToPlayScale_->OnComplete({this, [this] { tapToPlayPingPong_.Start(tapToPlayRect_); }});
}

void UIMainMenu::HideTapToPlayButton(bool immediately) {
  StopTapToPlay();
  if (immediately) return tapToPlayRect_->SetLocalScale(engine::Vec3(0));
  tapToPlayScale_ = DOScale(tapToPlayRect_, 0.0F, 0.3F)->SetEasing(Ease::Type::CubicIn);
}

void UIMainMenu::StopTapToPlay() {
  KillActive(tapToPlayScale_);
  tapToPlayPingPong_.Stop();
}

void UIMainMenu::ShowAdButton(bool immediately) {
  // Asked again at each showing, so the button stays away once forced ads are off.
  AdsManager::IsForcedAdEnabled() ? noAdsButton_.Show(immediately) : HideAdButton(true);
}

void UIMainMenu::OnAdPurchased(ProductKeyType productKeyType) {
  if (productKeyType == ProductKeyType::NoAds) HideAdButton(true);
}

void UIMainMenu::PlayButton() { OnLevelOnMapSelected(LevelController::Instance()->MaxReachedLevelIndex()); }

void UIMainMenu::OnLevelOnMapSelected(int levelId) {
  PlayButtonSound();
  OnPlayTriggered(levelId);
}

void UIMainMenu::OnPlayTriggered(int levelId) {
  if (LivesManager::Lives() > 0) return PlayForALife(levelId);
  // Captures the level by value, because the answer may come after this method has returned.
  // Without a life the choice is simply dropped.
  const auto answered = [levelId](bool hasLife) {
    if (hasLife) PlayForALife(levelId);
  };
  addLivesPanel_->Show({this, answered});
}

void UIMainMenu::IAPStoreButton() {
  if (UIController::IsDisplayed<UIStore>()) return;
  // PlayHideAnimation leaves the shared label up, so it has to be removed here for the store.
  UILevelNumberText::Hide(true);
  UIController::HidePage<UIMainMenu>();
  UIController::ShowPage<UIStore>();
  UIController::PageClosed.Add(this, &UIMainMenu::OnIapStoreClosed);
  MapBehavior::DisableScroll();
  PlayButtonSound();
}

void UIMainMenu::OnIapStoreClosed(engine::Ref<UIPage>, std::type_index pageType) {
  // Other pages that close are reported here too, and they must not bring the menu back.
  if (pageType != typeid(UIStore)) return;
  // Detached at once, since IAPStoreButton adds the listener again at the next opening.
  UIController::PageClosed.RemoveAllOf(this);
  MapBehavior::EnableScroll();
  UIController::ShowPage<UIMainMenu>();
}

void UIMainMenu::NoAdButton() {
  noAdsPopUp_->Show();
  PlayButtonSound();
}

void UIMainMenu::AddCoinsButton() {
  IAPStoreButton();
  PlayButtonSound();
}

}  // namespace Pipkin
