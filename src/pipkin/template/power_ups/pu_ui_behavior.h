#pragma once

#include "puzzle/power_ups/buttons/power_up_button_base.h"

namespace Pipkin {

/// The template's power-up button. With none left, it opens the purchase panel.
class PUUIBehavior : public PowerUpButtonBase {
 public:
  static void Describe(engine::Type<PUUIBehavior>& type);

  void ActivateContainers() override;
  void OnButtonClicked() override;

 protected:
  void ApplyVisuals() override;
  void RedrawBusyVisuals(bool isBusy) override { busyStateVisualsObject_->SetActive(isBusy); }

 private:
  int Amount() const { return Settings().save->Amount; }

  engine::Ref<engine::SceneObject> amountContainerObject_;
  engine::Ref<engine::SceneObject> amountPurchaseObject_;
  engine::Ref<engine::SceneObject> busyStateVisualsObject_;
};

/// One with a title, for settings that are `PUCustomSettings`.
class PUCustomUIBehavior final : public PUUIBehavior {
 public:
  static void Describe(engine::Type<PUCustomUIBehavior>& type);

 private:
  void ApplyVisuals() override;

  engine::Ref<engine::Label> titleText_;
};

}  // namespace Pipkin
