/*
 * Adds the listed power-ups to the player's counts and floats a "+N" label for each entry that has
 * one. Init notes where each label rests and writes the amounts, OnStart fetches the icons, and
 * ApplyReward grants and animates. Each entry holds its own two tweens, so a repeated reward can
 * restart them.
 */
#include "pipkin/template/power_ups/pu_reward.h"

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "pipkin/template/power_ups/pu_controller.h"
#include "pipkin/tween/shapes/rect_transform_tween_cases.h"
#include "pipkin/tween/shapes/ui_tween_cases.h"
#include "pipkin/tween/tween_extensions.h"
#include "puzzle/power_ups/pu_behavior.h"

namespace Pipkin {
namespace {

// A label resting at (20, 50) ends its rise at (20, 150).
constexpr engine::Vec2 kRise{0, 100};
constexpr float kFloatSeconds = 1;

}  // namespace

void PUReward::PUData::Describe(engine::Type<PUData>& type) {
  type.Field("powerUpType", &PUData::powerUpType)
      .Field("amount", &PUData::amount)
      .Field("iconImage", &PUData::iconImage)
      .Field("amountText", &PUData::amountText)
      .Field("purchaseFloatingText", &PUData::purchaseFloatingText)
      .Field("textFormating", &PUData::textFormating);
}

void PUReward::Describe(engine::Type<PUReward>& type) { type.Field("powerUpsData", &PUReward::powerUpsData); }

void PUReward::Init() {
  for (PUData& data : powerUpsData) {
    if (data.purchaseFloatingText)
      data.floatingTextPosition = data.purchaseFloatingText->GetRectTransform()->AnchoredPosition();
    // With amount 3, the format "x{0}" reads "x3".
    if (data.amountText)
      data.amountText->text =
          engine::Format(data.textFormating.empty() ? "{0}" : data.textFormating, data.amount);
  }
}

// A holder calls `Init` as it is created, which may be before there are any power-ups.
void PUReward::OnStart() {
  for (const PUData& data : powerUpsData) {
    if (!data.iconImage) continue;
    // A type without a behavior keeps the sprite its image already has.
    if (const auto behavior = PUController::GetPowerUpBehavior(data.powerUpType))
      data.iconImage->sprite = behavior->Settings().icon;
  }
}

void PUReward::ApplyReward() {
  for (PUData& data : powerUpsData) {
    // The grant comes before the label test, so an entry without a label still counts.
    PUController::AddPowerUp(data.powerUpType, data.amount);
    if (data.purchaseFloatingText) FloatAmount(data);
  }
}

void PUReward::FloatAmount(PUData& data) {
  const engine::Ref<engine::Label> label = data.purchaseFloatingText;
  // Captures copies of the label and its resting place, so the later callback needs no reference
  // to the entry.
  const auto putBack = [label, start = data.floatingTextPosition] {
    label->GetRectTransform()->SetAnchoredPosition(start);
    label->GetObject().SetActive(false);
  };
  // The old tweens have to stop before the label is put back, or they would go on moving and
  // fading it during the new run.
  KillActive(data.rise);
  KillActive(data.fade);
  putBack();
  label->GetObject().SetActive(true);
  label->text = fmt::format("+{0}", data.amount);
  // The previous fade may have left the alpha anywhere down to 0.
  label->color.a = 1;
  data.rise = DOAnchoredPosition(label, data.floatingTextPosition + kRise, kFloatSeconds)
                  ->SetEasing(Ease::Type::SineIn)
                  ->OnComplete({this, putBack});
  data.fade = DOFade(label, 0, kFloatSeconds)->SetEasing(Ease::Type::QuintIn);
}

}  // namespace Pipkin
