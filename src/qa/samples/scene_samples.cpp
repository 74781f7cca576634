#include "qa/samples/scene_samples.h"

#include "engine/prelude.h"
#include "flowkit/flow/flowchart.h"
#include "meta/furniture/chapters_object_controller.h"
#include "qa/popup/page_controls.h"
#include "shell/windows/menu_window.h"
#include "shell/windows/window_buttons.h"

void FlowcharTest::Describe(engine::Type<FlowcharTest>& type) {
  type.Field("Flowchar", &FlowcharTest::Flowchar);
}

void FlowcharTest::OnStart() {
  if (!Flowchar) return engine::LogError("Flowchart is not assigned!");
  Flowchar->ExecuteBlock("Init");
}

void ObjectsTestStore::Describe(engine::Type<ObjectsTestStore>& type) {
  type.Field("objectId", &ObjectsTestStore::objectId)
      .Operation("PurchaseObject", &ObjectsTestStore::PurchaseObject);
}

void ObjectsTestStore::PurchaseObject() { ChaptersObjectController::Instance->PurchaseObject(objectId); }

void WindowTest::Initialize(const std::vector<engine::Ref<VantorFramework::MenuWindow>>& windows) {
  for (const auto& window : windows) {
    const auto button = engine::Instantiate(
        engine::Assets::Load<VantorFramework::MenuButton>(INGAME_UI_BUTTON), GetTransform());
    button->GetObject().SetName(std::string(INGAME_UI_BUTTON) + window->ID());
    button->windowID = window->ID();
    PageControls::SetCaption(*button, window->ID());
  }
}
