/*
 * Describes the catalog's types and finds items in the default catalog. The result of a lookup
 * points into the loaded asset's own list, so it holds only while that list is unchanged.
 */
#include "services/store/product_catalog.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/render/sprites/sprite.h"

namespace services {

void ProductCatalogItem::Describe(engine::Type<ProductCatalogItem>& type) {
  type.Field("id", &ProductCatalogItem::id)
      .Field("googlePrice", &ProductCatalogItem::googlePrice)
      .Field("applePriceTier", &ProductCatalogItem::applePriceTier)
      .Field("titleKey", &ProductCatalogItem::titleKey)
      .Field("picture", &ProductCatalogItem::picture);
}

void ProductCatalog::Describe(engine::Type<ProductCatalog>& type) {
  type.Field("products", &ProductCatalog::products);
}

const ProductCatalogItem* ProductCatalog::FindInDefault(std::string_view id) {
  const auto catalog = engine::Assets::Load<ProductCatalog>("Store/ProductCatalog");
  // An empty id is refused before the search, so it cannot match an item whose id was left blank.
  if (!catalog || id.empty()) return nullptr;
  const std::string prefix = engine::Application::Identifier() + ".";
  const auto found = std::ranges::find_if(catalog->products, [&](const ProductCatalogItem& item) {
    // In an app "com.example.game", the item "coins" is found by "coins" and by
    // "com.example.game.coins".
    return item.id == id || prefix + item.id == id;
  });
  return found == catalog->products.end() ? nullptr : &*found;
}

}  // namespace services
