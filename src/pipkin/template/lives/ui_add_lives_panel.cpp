/*
 * Shows the life count and the wait for the next life, follows the LivesSystem while enabled, and
 * tells the caller of Show how it went. A rewarded video adds a life and answers true; the close
 * button answers false. The stored callback is taken out as it is called, so it answers at most
 * once.
 */
#include "pipkin/template/lives/ui_add_lives_panel.h"

#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/lives/lives_system.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {

void UIAddLivesPanel::Describe(engine::Type<UIAddLivesPanel>& type) {
  DescribePopup(type)
      .Field("timerObject", &UIAddLivesPanel::timerObject)
      .Field("fullObject", &UIAddLivesPanel::fullObject);
}

bool UIAddLivesPanel::Exists() { return bool(UIController::GetPage<UIAddLivesPanel>()); }

void UIAddLivesPanel::Show(SimpleBoolCallback onPanelClosed) {
  const auto page = UIController::GetPage<UIAddLivesPanel>();
  if (!page) return onPanelClosed(false);
  page->panelClosed_ = std::move(onPanelClosed);
  UIController::ShowPage(*page);
}

void UIAddLivesPanel::OnEnable() { LivesSystem::StatusChanged.Add(this, &UIAddLivesPanel::OnStatusChanged); }
void UIAddLivesPanel::OnDisable() { LivesSystem::StatusChanged.RemoveAllOf(this); }

void UIAddLivesPanel::Init() {
  Prepare({this, &UIAddLivesPanel::OnButtonClick}, {this, &UIAddLivesPanel::OnCloseButtonClicked});
  // The event reports only later changes, so the present status is shown by hand.
  OnStatusChanged(LivesSystem::Status());
  panelClosed_ = nullptr;
}

void UIAddLivesPanel::PlayShowAnimation() {
  SlideIn();
  UIController::OnPageOpened(*this);
  UIController::OnPopupWindowOpened(this);
}

void UIAddLivesPanel::PlayHideAnimation() {
  // The controller hears of the closing from the slide's callback, so until then the page still
  // counts as open.
  SlideOut({this, [this] {
              UIController::OnPageClosed(*this);
              UIController::OnPopupWindowClosed(this);
            }});
}

void UIAddLivesPanel::OnStatusChanged(const LivesStatus& status) {
  SetLivesCount(status.LivesCount());
  timerObject->SetActive(status.NewLifeTimerEnabled());
  fullObject->SetActive(!status.NewLifeTimerEnabled());
  // The status holds this time as negative while a life is on its way, hence the minus sign.
  if (status.NewLifeTimerEnabled()) SetTime(LivesSystem::GetFormatedTime(-status.NewLifeTime()));
}

void UIAddLivesPanel::OnButtonClick() {
  AdsManager::ShowRewardBasedVideo({this, &UIAddLivesPanel::OnVideoFinished});
}

void UIAddLivesPanel::OnCloseButtonClicked() {
  UIController::HidePage<UIAddLivesPanel>();
  // The field is emptied before the call, so the callback may call Show again without its new
  // callback being lost.
  std::exchange(panelClosed_, nullptr)(false);
}

void UIAddLivesPanel::OnVideoFinished(bool rewarded) {
  UIController::HidePage<UIAddLivesPanel>();
  if (!rewarded) return;
  // Overriding the cap makes the reward count with a full stock too: 5 of 5 becomes 6.
  LivesSystem::AddLife(1, true);
  PlayLifeSound();
  std::exchange(panelClosed_, nullptr)(true);
}

}  // namespace Pipkin
