/*
 * Builds the parameters that describe a store purchase, with its revenue in US dollars. The
 * revenue comes from the default catalogue, by Apple price tier on iOS and by Google price
 * elsewhere, while "cost" and "currency_code" describe what the store showed the player. On
 * Android the order id is also dug out of the receipt, and a receipt that can't be read costs only
 * that one parameter.
 */
#include "online/analytics/purchase_report.h"

#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/host/application.h"
#include "engine/types/field_json.h"
#include "services/store/product.h"
#include "services/store/product_catalog.h"

namespace {

using engine::Application;
using engine::Platform;

// A shorter id passes whole, and an empty one stays empty.
constexpr std::size_t kLongestTransactionId = 99;
/// Up to here, a tier costs a cent less than its number of dollars.
constexpr int kLastEvenTier = 50;
// The first entry is tier 51 and the last of the 22 is tier 72. `GetPriceByApplePriceTier` takes
// its upper bound from the array's size, so new tiers may only be added at the end.
constexpr double kHigherTierPrices[] = {54.99,  59.99,  64.99,  69.99,  74.99,  79.99,  84.99,  89.99,
                                        94.99,  99.99,  109.99, 119.99, 124.99, 129.99, 139.99, 149.99,
                                        159.99, 169.99, 174.99, 179.99, 189.99, 199.99};

double UsdRevenue(const services::Product& product) {
  const auto* item = services::ProductCatalog::FindInDefault(product.id);
  if (!item) {
    engine::Log(
        "Analytics. Warning, product '{}' isn't found in the Motor IAP Catalogue, can't report correct USD "
        "price.",
        product.storeSpecificId);
    return 0;
  }
  if (Application::GetPlatform() == Platform::IOS) return GetPriceByApplePriceTier(item->applePriceTier);
  return engine::Round(item->googlePrice, 2);
}

std::string TextMember(std::string_view json, std::string_view member) {
  return engine::JsonDocument(json).Read().Member(member).Text();
}

}  // namespace

PurchaseReport PurchaseReport::Of(const services::Product& product) {
  const double revenue = UsdRevenue(product);
  services::AnalyticsParameters parameters{
      {"usd_revenue", revenue},
      {"sku", product.storeSpecificId},
      {"transaction_id", product.transactionId.substr(0, kLongestTransactionId)},
      {"currency_code", product.isoCurrencyCode},
      {"cost", engine::Round(product.localizedPrice, 2)}};
  if (Application::GetPlatform() == Platform::Android) {
    const std::string orderId = GetOrderIdFromGoogleReceipt(product.receipt);
    if (!orderId.empty()) parameters.emplace_back("order_id", orderId);
  }
  return {revenue, std::move(parameters)};
}

double GetPriceByApplePriceTier(int tier) {
  // This check keeps the index below within the array: 0 and 73 both return 0 here.
  if (tier < 1 || tier > kLastEvenTier + std::ssize(kHigherTierPrices)) return 0;
  // Tier 5 gives 4.99 by the formula; tier 51 reads index 0, 54.99, and tier 72 reads index 21,
  // 199.99.
  return tier <= kLastEvenTier ? engine::Round(tier - 0.01, 2) : kHigherTierPrices[tier - kLastEvenTier - 1];
}

std::string GetOrderIdFromGoogleReceipt(std::string_view receipt) {
  try {
    // Each level is JSON stored as text inside the one before, so every step has to parse again. A
    // `JsonError` at any of the three levels ends in the same empty result.
    return TextMember(TextMember(TextMember(receipt, "Payload"), "json"), "orderId");
  } catch (const engine::JsonError& error) {
    engine::LogError("Analytics. The receipt gives no order id: {}", error.what());
    return {};
  }
}
