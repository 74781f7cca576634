/*
 * Gives the engine's type description every field of `Product`, with the transaction id and
 * receipt that a purchase fills in. A new field has to be added here too.
 */
#include "services/store/product.h"

#include "engine/types/type.h"

namespace services {

void Product::Describe(engine::Type<Product>& type) {
  type.Field("id", &Product::id)
      .Field("storeSpecificId", &Product::storeSpecificId)
      .Field("type", &Product::type)
      .Field("localizedTitle", &Product::localizedTitle)
      .Field("localizedPrice", &Product::localizedPrice)
      .Field("isoCurrencyCode", &Product::isoCurrencyCode)
      .Field("availableToPurchase", &Product::availableToPurchase)
      .Field("transactionId", &Product::transactionId)
      .Field("receipt", &Product::receipt);
}

}  // namespace services
