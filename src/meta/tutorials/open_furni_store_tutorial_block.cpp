/*
 * Leads one tutorial step by running a flowchart, which calls back into the operations registered
 * in Describe. Triggering the step starts the block "Init"; from there the flowchart's calls show
 * and hide two spotlights, move the camera and send analytics. Each spotlight keeps its own state,
 * so the calls here only pass on the request.
 */
#include "meta/tutorials/open_furni_store_tutorial_block.h"

#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"
#include "meta/camera/camera_controller.h"
#include "meta/session/sesion_tracking.h"
#include "meta/tutorials/unmask_ui_controller.h"
#include "online/analytics/gk_analytics_adapter.h"

void OpenFurniStore_TutorialBlock::Describe(engine::Type<OpenFurniStore_TutorialBlock>& type) {
  using Step = OpenFurniStore_TutorialBlock;
  type.Base<TutorialBlockBase>()
      .Field("_FlowChart", &Step::flowChart_)
      .Field("_StoreMaskTutorial", &Step::storeMaskTutorial_)
      .Field("_BuyBuildingMaskTutorial", &Step::buyBuildingMaskTutorial_)
      .Field("KEY_DIALOGUE_TUTORIAL", &Step::KEY_DIALOGUE_TUTORIAL)
      .Operation("ShowShopBackground", &Step::ShowShopBackground)
      .Operation("EnableTutorialCanvas", &Step::EnableTutorialCanvas)
      .Operation("OnScreenOpen", &Step::OnScreenOpen)
      .Operation("DisableTutorialCanvas", &Step::DisableTutorialCanvas)
      .Operation("OnFinishedShowWindow", &Step::OnFinishedShowWindow)
      .Operation("OnScreenClosed", &Step::OnScreenClosed)
      .Operation("MoveCameraToBuilding", &Step::MoveCameraToBuilding)
      .Operation("SendAnalytics", &Step::SendAnalytics)
      .Operation("CheckCamera", &Step::CheckCamera)
      .Operation("ActivateMainUI", &Step::ActivateMainUI);
}

void OpenFurniStore_TutorialBlock::OnTrigger() {
  TutorialBlockBase::OnTrigger();
  flowChart_->ExecuteBlock("Init");
}

// Hides the store spotlight in case OnScreenOpen was not called; when it is already hidden,
// Disable starts no fade. The spotlight on the offer is left to OnScreenClosed.
void OpenFurniStore_TutorialBlock::OnFinish() {
  TutorialBlockBase::OnFinish();
  DisableTutorialCanvas();
}

void OpenFurniStore_TutorialBlock::EnableTutorialCanvas() { storeMaskTutorial_->InitUnmask(); }
void OpenFurniStore_TutorialBlock::DisableTutorialCanvas() { storeMaskTutorial_->Disable(); }
void OpenFurniStore_TutorialBlock::OnFinishedShowWindow() { buyBuildingMaskTutorial_->InitUnmask(); }
void OpenFurniStore_TutorialBlock::OnScreenClosed() { buyBuildingMaskTutorial_->Disable(); }

// The z of the target is dropped and the y raised by 0.1, so a target of (2, 3, 5) moves the
// camera to (2, 3.1).
void OpenFurniStore_TutorialBlock::MoveCameraToBuilding(engine::Vec3 target) {
  CameraController::instance->MoveToTarget({target.x, target.y + 0.1F}, 0.3F, 1, engine::Ease::Linear);
}

void OpenFurniStore_TutorialBlock::SendAnalytics(const std::string& name) {
  // An event asked for too early is dropped, not queued, so the caller has to send it again.
  if (!SesionTracking::Instance()->Initialized()) return engine::LogError("SessionTracking not initialized");
  engine::Log("<color=#5EC753>Send Tutorial Analytic, </color>{}", name);
  GkAnalyticsAdapter::SendEvent(name);
}
