/*
 * Holds attribution keys in two independent forms. `AttributionKeysData` is an asset with one key
 * for each mobile platform, and `KeysFile` looks tokens up by name through `ProjectKey`. Neither
 * reads the other, so a change to the asset doesn't alter what `KeysFile` returns. The caller
 * picks the platform by picking the method, since nothing here checks which one is running.
 */
#pragma once

#include "engine/assets/asset.h"
#include "foundation/keys/keys_file.h"

class AttributionKeysData : public engine::Asset {
 public:
  static void Describe(engine::Type<AttributionKeysData>& type) {
    // The field names are given as strings, separate from the member pointers, so renaming a
    // member doesn't rename its described field.
    type.Field("androidAttributionKey", &AttributionKeysData::androidAttributionKey)
        .Field("iosAttributionKey", &AttributionKeysData::iosAttributionKey);
  }

  // Both keys start empty, and nothing here checks that they have been filled in.
  std::string androidAttributionKey;
  std::string iosAttributionKey;
};

namespace AttributionKeys {

/// The game's and its events' tokens at an attribution service. A published build supplies them as settings.
class KeysFile {
 public:
  // The two `Token_` methods identify the game itself and go through `AppToken`; the methods below
  // them name single events and go through `EventToken`.
  static std::string Token_Android() { return AppToken("Token_Android"); }
  static std::string Token_IOS() { return AppToken("Token_IOS"); }

  // The string, not the method's name, is what gets looked up. The two are spelled alike
  // throughout, capitals included, and a renamed method still asks for its old string until that
  // is changed too.
  static std::string ItemPurchase_Android() { return EventToken("ItemPurchase_Android"); }
  static std::string ItemPurchase_IOS() { return EventToken("ItemPurchase_IOS"); }
  static std::string AdPlacement_Android() { return EventToken("AdPlacement_Android"); }
  static std::string AdPlacement_IOS() { return EventToken("AdPlacement_IOS"); }
  static std::string Level_Android() { return EventToken("Level_Android"); }
  static std::string Level_IOS() { return EventToken("Level_IOS"); }
  static std::string IAP_Fail_Android() { return EventToken("IAP_Fail_Android"); }
  static std::string IAP_Fail_IOS() { return EventToken("IAP_Fail_IOS"); }
  static std::string IAP_Purchase_Android() { return EventToken("IAP_Purchase_Android"); }
  static std::string IAP_Purchase_IOS() { return EventToken("IAP_Purchase_IOS"); }
  static std::string Offerwall_AD_Android() { return EventToken("Offerwall_AD_Android"); }
  static std::string Offerwall_AD_IOS() { return EventToken("Offerwall_AD_IOS"); }
  static std::string Rewarded_AD_Android() { return EventToken("Rewarded_AD_Android"); }
  static std::string Rewarded_AD_IOS() { return EventToken("Rewarded_AD_IOS"); }
  // `FTUE` and `Tutorial_Completed` are looked up under separate names, so setting one doesn't
  // supply the other.
  static std::string FTUE_Android() { return EventToken("FTUE_Android"); }
  static std::string FTUE_IOS() { return EventToken("FTUE_IOS"); }
  static std::string Tutorial_Completed_Android() { return EventToken("Tutorial_Completed_Android"); }
  static std::string Tutorial_Completed_IOS() { return EventToken("Tutorial_Completed_IOS"); }
  static std::string Interstitial_Android() { return EventToken("Interstitial_Android"); }
  static std::string Interstitial_IOS() { return EventToken("Interstitial_IOS"); }
  static std::string Ad_Revenue_Android() { return EventToken("Ad_Revenue_Android"); }
  static std::string Ad_Revenue_IOS() { return EventToken("Ad_Revenue_IOS"); }
  static std::string Free_Subscription_Android() { return EventToken("Free_Subscription_Android"); }
  static std::string Free_Subscription_IOS() { return EventToken("Free_Subscription_IOS"); }
  static std::string Subscription_Purchase_Android() { return EventToken("Subscription_Purchase_Android"); }
  static std::string Subscription_Purchase_IOS() { return EventToken("Subscription_Purchase_IOS"); }

 private:
  // Nothing is cached here: each call asks `ProjectKey` again and returns a string of its own. The
  // second argument has twelve characters here and six in `EventToken`, so an accessor moved
  // between the two helpers would pass a different one.
  static std::string AppToken(std::string_view name) { return ProjectKey(name, "xxxxxxxxxxxx"); }
  static std::string EventToken(std::string_view name) { return ProjectKey(name, "xxxxxx"); }
};

}  // namespace AttributionKeys
