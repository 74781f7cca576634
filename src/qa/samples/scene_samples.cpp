/*
 * Holds small scene components that pass a start, a click or a described operation on to a game
 * system. The references a component needs are set from outside through its described fields, and
 * two of the components check theirs on start, logging an error if it is empty.
 */
#include "qa/samples/scene_samples.h"

#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "flowkit/flow/flowchart.h"
#include "meta/furniture/chapters_object_controller.h"
#include "meta/scenery/avatar_emotion_controller.h"
#include "qa/popup/page_controls.h"
#include "shell/windows/menu_window.h"
#include "shell/windows/window_buttons.h"

void FlowcharTest::Describe(engine::Type<FlowcharTest>& type) {
  type.Field("Flowchar", &FlowcharTest::Flowchar);
}

void FlowcharTest::OnStart() {
  // Ends the start here when the reference is empty, as the next line calls through it.
  if (!Flowchar) return engine::LogError("Flowchart is not assigned!");
  Flowchar->ExecuteBlock("Init");
}

void ObjectsTestStore::Describe(engine::Type<ObjectsTestStore>& type) {
  type.Field("objectId", &ObjectsTestStore::objectId)
      .Operation("PurchaseObject", &ObjectsTestStore::PurchaseObject);
}

void ObjectsTestStore::PurchaseObject() { ChaptersObjectController::Instance->PurchaseObject(objectId); }

void TestAnimationButton::Describe(engine::Type<TestAnimationButton>& type) {
  type.Field("uiButton", &TestAnimationButton::uiButton);
}

void TestAnimationButton::OnStart() {
  if (!uiButton) return engine::LogError("No se ha asignado el botón de UI en el Inspector.");
  uiButton->onClick.Add(this, [] {
    AvatarEmotionController::PlayAnimation("avatar1", "Happy", AnimationLayerType::HeadLayer);
  });
}

// Adds buttons under this component's transform and removes none, so a second call with the same
// list doubles them. An empty list makes none.
void WindowTest::Initialize(const std::vector<engine::Ref<VantorFramework::MenuWindow>>& windows) {
  for (const auto& window : windows) {
    const auto button = engine::Instantiate(
        engine::Assets::Load<VantorFramework::MenuButton>(INGAME_UI_BUTTON), GetTransform());
    // A window with the ID "Shop" gets a button object named "MenuButtonExampleShop".
    button->GetObject().SetName(std::string(INGAME_UI_BUTTON) + window->ID());
    button->windowID = window->ID();
    PageControls::SetCaption(*button, window->ID());
  }
}
