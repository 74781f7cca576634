#pragma once

#include "engine/core/math.h"
#include "narrative/tutorial/tutorial_block_base.h"

namespace Flowkit {
class Flowchart;
}
class UnmaskUIController;

/// The step of the furniture tutorial that leads the player into the object store. Its flowchart calls the
/// operations.
class OpenFurniStore_TutorialBlock : public TutorialBlockBase {
 public:
  static void Describe(engine::Type<OpenFurniStore_TutorialBlock>& type);

  std::string KEY_DIALOGUE_TUTORIAL;

  // The spotlight on the store's button.
  void EnableTutorialCanvas();
  void DisableTutorialCanvas();
  void ShowShopBackground() { EnableTutorialCanvas(); }
  void OnScreenOpen() { DisableTutorialCanvas(); }
  // The spotlight on the first offer.
  void OnFinishedShowWindow();
  void OnScreenClosed();

  void MoveCameraToBuilding(engine::Vec3 target);
  /// Logs an error instead until the launch has been reported.
  void SendAnalytics(const std::string& name);
  // Flowcharts may call these; the step needs neither.
  void CheckCamera() {}
  void ActivateMainUI() {}

 protected:
  void OnTrigger() override;
  void OnFinish() override;

 private:
  engine::Ref<Flowkit::Flowchart> flowChart_;
  engine::Ref<UnmaskUIController> storeMaskTutorial_;
  engine::Ref<UnmaskUIController> buyBuildingMaskTutorial_;
};
