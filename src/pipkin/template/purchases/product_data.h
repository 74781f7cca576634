#pragma once

#include <optional>
#include <string>

#include "engine/core/format.h"
#include "services/store/product.h"

namespace Pipkin {

/// What a price label needs to know of a product.
struct ProductData {
  /// A placeholder, for when the store has not answered.
  explicit ProductData(services::ProductType type = services::ProductType::Consumable) : ProductType(type) {}
  explicit ProductData(const services::Product& product)
      : ProductType(product.type),
        IsPurchased(product.HasReceipt()),
        Price(product.localizedPrice),
        ISOCurrencyCode(product.isoCurrencyCode),
        Product(product) {}

  std::string GetLocalPrice() const {
    return fmt::format("{0} {1}", engine::ToText(Price, "F2"), ISOCurrencyCode);
  }

  services::ProductType ProductType;
  bool IsPurchased = false;
  double Price = 0;
  std::string ISOCurrencyCode = "USD";
  bool IsSubscribed = false;
  std::optional<services::Product> Product;
};

}  // namespace Pipkin
