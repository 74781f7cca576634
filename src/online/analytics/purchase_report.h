#pragma once

#include <string>
#include <string_view>

#include "services/analytics/analytics_event.h"

namespace services {
struct Product;
}

/// What analytics are told of a purchase.
struct PurchaseReport {
  static PurchaseReport Of(const services::Product& product);

  /// The list price; 0 for a product that the catalogue lacks.
  double usdRevenue = 0;
  services::AnalyticsParameters parameters;
};

/// In US dollars; 0 for a number that is no tier.
double GetPriceByApplePriceTier(int tier);

/// Empty, with an error in the log, when the receipt holds none.
std::string GetOrderIdFromGoogleReceipt(std::string_view receipt);
