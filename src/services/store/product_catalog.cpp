#include "services/store/product_catalog.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace services {

void ProductCatalogItem::Describe(engine::Type<ProductCatalogItem>& type) {
  type.Field("id", &ProductCatalogItem::id)
      .Field("googlePrice", &ProductCatalogItem::googlePrice)
      .Field("applePriceTier", &ProductCatalogItem::applePriceTier);
}

void ProductCatalog::Describe(engine::Type<ProductCatalog>& type) {
  type.Field("products", &ProductCatalog::products);
}

const ProductCatalogItem* ProductCatalog::FindInDefault(std::string_view id) {
  const auto catalog = engine::Assets::Load<ProductCatalog>("Store/ProductCatalog");
  if (!catalog || id.empty()) return nullptr;
  const auto found = std::ranges::find(catalog->products, id, &ProductCatalogItem::id);
  return found == catalog->products.end() ? nullptr : &*found;
}

}  // namespace services
