/*
 * Holds the products on sale as an asset, with one IAPItem for each pairing of a game key with its
 * ids in the two stores. Describe hands the fields to the engine's type description, and the store
 * wrapper turns storeItems into product definitions by way of ID().
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "services/store/product.h"

namespace Pipkin {

enum class ProductKeyType { NoAds, StarterPack, GoldSmall, GoldMedium, GoldBig, PUPack };
using ProductType = services::ProductType;

/// Ties a key of the game to a product of the store.
struct IAPItem {
  static void Describe(engine::Type<IAPItem>& type) {
    type.Field("androidID", &IAPItem::androidID)
        .Field("iOSID", &IAPItem::iOSID)
        .Field("productKeyType", &IAPItem::productKeyType)
        .Field("productType", &IAPItem::productType);
  }

  IAPItem() = default;
  // For a product with the same id on both platforms: "gold" ends up in androidID and in iOSID.
  IAPItem(const std::string& id, ProductKeyType key, ProductType type) : IAPItem(id, id, key, type) {}
  IAPItem(std::string android, std::string ios, ProductKeyType key, ProductType type)
      : androidID(std::move(android)), iOSID(std::move(ios)), productKeyType(key), productType(type) {}

  const std::string& ID() const { return androidID; }

  std::string androidID;
  std::string iOSID;
  ProductKeyType productKeyType = ProductKeyType::NoAds;
  ProductType productType = ProductType::Consumable;
};

class IAPSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<IAPSettings>& type) {
    type.Field("storeItems", &IAPSettings::storeItems);
  }

  std::vector<IAPItem> storeItems;
};

}  // namespace Pipkin
