#pragma once

#include <string>

#include "services/service.h"

namespace services {

struct Product;

/// What one ad impression earned.
struct AdRevenue {
  std::string platform;
  std::string currency;
  double revenue = 0;
  std::string adUnitId;
  std::string adUnitName;
  std::string impressionId;
  std::string networkName;
  std::string placementName;
  std::string adType;
};

/// Is told of launches and revenue, to credit them to the campaign that brought the player. It drops every
/// report made before `Initialize` or while it is stopped.
class Attribution : public Service {
 public:
  /// The launch is reported in a later frame, so a stop that follows at once still prevents it.
  virtual void Initialize() = 0;
  virtual void StopAllTracking() = 0;
  virtual void ResumeAllTracking() = 0;

  virtual void ReportAdRevenue(const AdRevenue& ad) = 0;
  virtual void ReportPurchase(const Product& product) = 0;
};

}  // namespace services
