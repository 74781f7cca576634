/*
 * Opens and closes the offer of a life, counts open panels for the world and reports the outcome
 * to whoever opened it. The panel is registered with `LivesManager` while enabled.
 */
#include "pipkin/template/lives/add_lives_panel.h"

#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/lives/lives_manager.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {

void AddLivesPanel::OnEnable() { LivesManager::AddPanel(this); }
void AddLivesPanel::OnDisable() { LivesManager::RemovePanel(this); }

void AddLivesPanel::Show(SimpleBoolCallback onPanelClosed) {
  GetObject().SetActive(true);
  SlideIn();
  // Showing an open panel again replaces its callback but does not count it twice.
  if (!std::exchange(isOpened_, true)) ++world_->openedStack;
  onPanelClosedCallback_ = std::move(onPanelClosed);
  UIController::OnPopupWindowOpened(this);
}

void AddLivesPanel::Hide() {
  // The object stays active until the slide ends, while the count and the callback are dealt with
  // at once.
  SlideOut({this, [this] { GetObject().SetActive(false); }});
  if (std::exchange(isOpened_, false)) --world_->openedStack;
  UIController::OnPopupWindowClosed(this);
  std::exchange(onPanelClosedCallback_, nullptr)(false);
}

void AddLivesPanel::OnButtonClick() {
  AdsManager::ShowRewardBasedVideo({this, &AddLivesPanel::OnVideoFinished});
}

void AddLivesPanel::OnVideoFinished(bool rewarded) {
  if (rewarded) {
    LivesManager::AddLife();
    PlayLifeSound();
    // Taken out before `Hide`, which would otherwise report false to the same callback.
    std::exchange(onPanelClosedCallback_, nullptr)(true);
  }
  Hide();
}

}  // namespace Pipkin
