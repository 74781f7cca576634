/*
 * Turns attribution calls into journal records. Ad revenue, purchases and the session record all
 * pass one gate, which drops them unless tracking is on, so whatever is reported before
 * initialisation or while stopped is lost, not queued.
 */
#include "services/attribution/local/local_attribution.h"

#include "services/store/product.h"

namespace services {

void LocalAttribution::Initialize() {
  // Only the first call schedules the session record. The gate is tested when the deferred call
  // runs, so a stop before then suppresses it.
  if (!std::exchange(initialized_, true)) Later({this, [this] { Report({"session"}); }});
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& ad) {
  Report({"adRevenue",
          {{"platform", ad.platform},
           {"currency", ad.currency},
           {"revenue", ad.revenue},
           {"adUnitId", ad.adUnitId},
           {"adUnitName", ad.adUnitName},
           {"impressionId", ad.impressionId},
           {"networkName", ad.networkName},
           {"placementName", ad.placementName},
           {"adType", ad.adType}}});
}

void LocalAttribution::ReportPurchase(const Product& product) {
  Report(
      {"purchase",
       {{"product", product.id}, {"currency", product.isoCurrencyCode}, {"price", product.localizedPrice}}});
}

void LocalAttribution::Report(const AnalyticsEvent& event) {
  if (IsTracking()) journal_.Record("event", event);
}

}  // namespace services
