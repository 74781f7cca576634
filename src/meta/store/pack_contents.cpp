/*
 * Fills the card's labels once, at creation, from the pack of the button on the same object.
 */
#include "meta/store/pack_contents.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "meta/store/power_up_store_button.h"
#include "meta/store/store_package.h"

void PackContents::Describe(engine::Type<PackContents>& type) {
  type.Field("coinsText", &PackContents::coinsText).Field("powerUpTexts", &PackContents::powerUpTexts);
}

void PackContents::OnCreate() {
  const auto pack = GetComponent<PowerUpStoreButton>()->StorePackage;
  coinsText->text = std::to_string(pack->CoinsToGive);
  std::map<PUType, int> amounts;
  // Repeated types are summed: entries of 2 and 3 read "x5".
  for (const PowerUpStoreItem& item : pack->PowerUpsToGive) amounts[item.PowerUpType] += item.Amount;
  // A type the pack lacks is looked up as 0 and reads "x0".
  for (const auto& [type, label] : powerUpTexts) label->text = fmt::format("x{}", amounts[type]);
}
