#pragma once

#include <string>

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// Something that the platform's store sells.
struct Product {
  std::string id;
  /// What the platform's store calls it.
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;

  // As the player sees them.
  std::string localizedTitle;
  double localizedPrice = 0;
  std::string isoCurrencyCode;

  bool availableToPurchase = true;
  // Empty until it is bought.
  std::string transactionId;
  std::string receipt;
};

}  // namespace services
