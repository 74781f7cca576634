#pragma once

#include "engine/scene/per_world.h"
#include "pipkin/template/lives/lives_popup.h"

namespace Pipkin {

/// Offers a life of the `LivesManager` for a video. Author it inactive.
class AddLivesPanel final : public engine::Component, public LivesPopup {
 public:
  static void Describe(engine::Type<AddLivesPanel>& type) { DescribePopup(type); }

  static bool IsPanelOpened() { return world_->openedStack > 0; }
  bool IsOpened() const override { return isOpened_; }

  void Init() { Prepare({this, &AddLivesPanel::OnButtonClick}, {this, &AddLivesPanel::Hide}); }
  /// Calls back once, with whether the video was watched.
  void Show(SimpleBoolCallback onPanelClosed = {});
  void Hide();
  void OnButtonClick();

 private:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  void OnVideoFinished(bool rewarded);

  /// What it keeps of the world that runs.
  struct World {
    int openedStack = 0;
  };
  static engine::PerWorld<World> world_;

  bool isOpened_ = false;
  SimpleBoolCallback onPanelClosedCallback_;
};

inline engine::PerWorld<AddLivesPanel::World> AddLivesPanel::world_;

}  // namespace Pipkin
