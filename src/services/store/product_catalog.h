#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace services {

struct ProductCatalogItem {
  static void Describe(engine::Type<ProductCatalogItem>& type);

  /// Whole, or without the app's identifier and its dot.
  std::string id;
  /// In US dollars.
  double googlePrice = 0;
  int applePriceTier = 0;
  // For the purchase sheet.
  std::string titleKey;
  engine::Ref<engine::Sprite> picture;
};

/// The products' list prices, whatever the player's currency.
class ProductCatalog : public engine::Asset {
 public:
  static void Describe(engine::Type<ProductCatalog>& type);

  /// The item of that id in the asset "Store/ProductCatalog". Null when either is missing.
  static const ProductCatalogItem* FindInDefault(std::string_view id);

  std::vector<ProductCatalogItem> products;
};

}  // namespace services
