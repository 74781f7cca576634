/*
 * Draws a power-up button from its settings and saved count, and turns a click into a use or a
 * purchase offer. The count decides both what is shown and what a click does.
 */
#include "pipkin/template/power_ups/pu_ui_behavior.h"

#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/feedback/button_feedback.h"
#include "pipkin/template/power_ups/pu_ui_controller.h"

namespace Pipkin {

void PUUIBehavior::Describe(engine::Type<PUUIBehavior>& type) {
  type.Base<PowerUpButtonBase>()
      .Field("amountContainerObject", &PUUIBehavior::amountContainerObject_)
      .Field("amountPurchaseObject", &PUUIBehavior::amountPurchaseObject_)
      .Field("busyStateVisualsObject", &PUUIBehavior::busyStateVisualsObject_);
}

void PUUIBehavior::ApplyVisuals() {
  iconImage_->sprite = Settings().icon;
  iconImage_->color = engine::Color::White();
  backgroundImage_->color = timerBackground_->color = Settings().backgroundColor;
  // Has to follow the color assignment, which overwrites the alpha as well. The plain background
  // keeps the alpha from the settings.
  timerBackground_->color.a = 0.7F;
}

void PUUIBehavior::ActivateContainers() {
  // Exactly one of the two shows: the purchase mark at 0, the count at 3.
  amountPurchaseObject_->SetActive(Amount() <= 0);
  amountContainerObject_->SetActive(Amount() > 0);
  amountText_->text = std::to_string(Amount());
}

void PUUIBehavior::OnButtonClicked() {
  if (Amount() <= 0) {
    PlayButtonSound();
    PUController::PowerUpsUIController()->PowerUpPurchasePanel()->Show(Settings());
  } else if (PUController::UsePowerUp(Settings().type)) {
    PlayButtonSound();
    bounce_.Bounce();
  }
}

void PUCustomUIBehavior::Describe(engine::Type<PUCustomUIBehavior>& type) {
  type.Base<PUUIBehavior>().Field("titleText", &PUCustomUIBehavior::titleText_);
}

// The base sets icon and colors; only the title is added here.
void PUCustomUIBehavior::ApplyVisuals() {
  PUUIBehavior::ApplyVisuals();
  titleText_->text = engine::Ref(Settings()).As<PUCustomSettings>()->title;
}

}  // namespace Pipkin
