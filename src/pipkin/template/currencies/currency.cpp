/*
 * Joins a currency's settings to its saved amount, and shortens amounts for display. Until `Init`
 * finds a saved record, the currency works on a blank one of its own.
 */
#include "pipkin/template/currencies/currency.h"

#include "engine/core/format.h"
#include "pipkin/save/save_controller.h"

namespace Pipkin {

void FloatingCloudCase::Describe(engine::Type<FloatingCloudCase>& type) {
  type.Field("addToCloud", &FloatingCloudCase::addToCloud)
      .Field("radius", &FloatingCloudCase::radius)
      .Field("specialPrefab", &FloatingCloudCase::specialPrefab)
      .Field("appearAudioClip", &FloatingCloudCase::appearAudioClip)
      .Field("collectAudioClip", &FloatingCloudCase::collectAudioClip);
}

void Currency::Describe(engine::Type<Currency>& type) {
  type.Field("currencyType", &Currency::currencyType_)
      .Field("defaultAmount", &Currency::defaultAmount_)
      .Field("icon", &Currency::icon_)
      .Field("data", &Currency::data_)
      .Field("floatingCloud", &Currency::floatingCloud_);
}

FloatingCloudSettings Currency::CloudSettings() const {
  return {.name = engine::EnumName(currencyType_),
          .cloudRadius = floatingCloud_.radius,
          .prefab = floatingCloud_.specialPrefab,
          .sprite = icon_,
          .appearAudioClip = floatingCloud_.appearAudioClip,
          .collectAudioClip = floatingCloud_.collectAudioClip};
}

void Currency::Init() {
  // The key holds the number of the enumerator, so reordering `CurrencyType` would hand existing
  // records to other currencies.
  if (auto save = SaveController::GetSaveObject<Save>(fmt::format("currency:{}", int(currencyType_))))
    SetSave(save);
  // The marker tells a new record from an empty balance: someone who has spent down to 0 keeps 0
  // and does not get the default again.
  if (Amount() == Save::kNeverSet) SetAmount(defaultAmount_);
}

std::string Currency::AmountFormatted() const { return CurrencyHelper::Format(Amount()); }

std::string CurrencyHelper::Format(std::int64_t value) {
  // Negative values leave here too, so -5000 is written in full.
  if (value < 1000) return std::to_string(value);
  auto reduced = double(value);
  int divisions = 0;
  // 1250 takes one division and becomes 1.25 with K; 1000000 takes two and becomes 1 with M.
  for (; reduced >= 1000; reduced /= 1000) ++divisions;
  // Rounded down so that the digits stay at three: 999999 reduces to 999.999 and reads "999K", not
  // "1000K".
  const std::string digits = reduced >= 100 ? engine::ToText(std::floor(reduced), "F0")
                                            : engine::ToText(reduced, reduced >= 10 ? "0.#" : "0.##");
  return digits + std::string(GetDigits(divisions));
}

std::string_view CurrencyHelper::GetDigits(int index) {
  static constexpr std::string_view kSuffixes[] = {"", "K", "M", "B", "T", "Qa"};
  return index >= 0 && index < std::ssize(kSuffixes) ? kSuffixes[index] : "";
}

}  // namespace Pipkin
