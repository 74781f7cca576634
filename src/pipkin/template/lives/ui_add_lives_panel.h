#pragma once

#include "pipkin/template/lives/lives_popup.h"
#include "pipkin/template/lives/lives_status.h"

namespace Pipkin {

/// The page that offers a life of the `LivesSystem` for a video, also above the cap.
class UIAddLivesPanel final : public UIPage, public LivesPopup {
 public:
  static void Describe(engine::Type<UIAddLivesPanel>& type);

  /// One is shown while a life is on its way, the other when none is.
  engine::Ref<engine::SceneObject> timerObject;
  engine::Ref<engine::SceneObject> fullObject;

  static bool Exists();
  /// Calls back with true for a life, and with false when the player declines or there is no such page.
  static void Show(SimpleBoolCallback onPanelClosed = {});

  bool IsOpened() const override { return IsPageDisplayed(); }

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void OnStatusChanged(const LivesStatus& status);
  void OnButtonClick();
  void OnCloseButtonClicked();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnVideoFinished(bool rewarded);

  SimpleBoolCallback panelClosed_;
};

}  // namespace Pipkin
