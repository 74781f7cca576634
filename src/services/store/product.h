#pragma once

#include <string>

namespace engine {
template <class T>
class Type;
}

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// Something that the platform's store sells.
struct Product {
  static void Describe(engine::Type<Product>& type);

  bool HasReceipt() const { return !receipt.empty(); }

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
