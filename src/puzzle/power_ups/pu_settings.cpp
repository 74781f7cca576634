/*
 * Names the fields of the power-up assets and of the template's saved count for the engine, and
 * ties each settings asset to its saved count. That count is separate from the one that the game's
 * controller keeps.
 */
#include "puzzle/power_ups/pu_settings.h"

#include "engine/prelude.h"
#include "engine/render/sprites/sprite.h"
#include "pipkin/save/save_controller.h"
#include "pipkin/template/currencies/currency_controller.h"

using engine::Type;

void PUSave::Describe(Type<PUSave>& type) { type.Field("Amount", &PUSave::Amount); }

// `save` is left out, since it is fetched at run time by `InitialiseSave`.
void PUSettings::Describe(Type<PUSettings>& type) {
  type.Field("type", &PUSettings::type)
      .Field("icon", &PUSettings::icon)
      .Field("outline", &PUSettings::outline)
      .Field("contrastColor", &PUSettings::contrastColor)
      .Field("brightColor", &PUSettings::brightColor)
      .Field("shadowColor", &PUSettings::shadowColor)
      .Field("baseColor", &PUSettings::baseColor)
      .Field("behaviorPrefab", &PUSettings::behaviorPrefab)
      .Field("defaultAmount", &PUSettings::defaultAmount)
      .Field("description", &PUSettings::description)
      .Field("requiredLevel", &PUSettings::requiredLevel)
      .Field("visualiseActiveState", &PUSettings::visualiseActiveState)
      .Field("backgroundColor", &PUSettings::backgroundColor)
      .Field("currencyType", &PUSettings::currencyType)
      .Field("price", &PUSettings::price)
      .Field("purchaseAmount", &PUSettings::purchaseAmount)
      .Field("floatingMessage", &PUSettings::floatingMessage);
}

void PUSettings::InitialiseSave() {
  // The key comes from the enum name, as in `powerUp_Undo`, so renaming a member leaves its old
  // count behind.
  save = Pipkin::SaveController::GetSaveObject<PUSave>(fmt::format("powerUp_{0}", engine::EnumName(type)));
  // Only the unset mark takes the default: with a default of 3, -1 becomes 3, while a count that
  // was spent down to 0 stays 0.
  if (save && save->Amount == PUSave::kUnset) save->Amount = defaultAmount;
}

bool PUSettings::HasEnoughCurrency() const {
  return Pipkin::CurrencyController::HasAmount(currencyType, price);
}

void PUCustomSettings::Describe(Type<PUCustomSettings>& type) {
  // `Base` brings in the fields of `PUSettings`, so only the title is added here.
  type.Base<PUSettings>().Field("title", &PUCustomSettings::title);
}

void PUDatabase::Describe(Type<PUDatabase>& type) { type.Field("powerUps", &PUDatabase::powerUps); }
