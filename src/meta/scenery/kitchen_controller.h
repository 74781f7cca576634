#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

/// Shows and hides the kitchen above the board. It is on the kitchen template's top object.
class KitchenController : public engine::Component {
 public:
  static void Describe(engine::Type<KitchenController>& type) {
    type.Field("_kitchenUI", &KitchenController::kitchenUI);
  }

  static inline engine::Ref<KitchenController> instance;

  engine::Ref<engine::SceneObject> kitchenUI;

  void ShowKitchen() {
    engine::Log("Show Kitchen");
    kitchenUI->SetActive(true);
  }

  void HideKitchen() {
    engine::Log("Hide Kitchen");
    kitchenUI->SetActive(false);
  }

 private:
  void OnCreate() override { instance = this; }
};
