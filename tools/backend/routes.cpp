/*
 * Puts the five groups of routes on one site, and writes settings that give the same origin for
 * six server names, so that a single port can stand in for them.
 */
#include "backend/routes.h"

#include <nlohmann/json.hpp>

#include "engine/types/json.h"

namespace backend {

void AddAllRoutes(Site& site) {
  AddPromotionRoutes(site);
  AddQaRoutes(site);
  AddRewardsRoutes(site);
  AddUserRoutes(site);
  AddWebRoutes(site);
}

std::string SettingsFor(const std::string& origin) {
  engine::Json servers;
  servers["crossPromo"] = origin;
  servers["rewards"] = origin;
  servers["users"] = origin;
  servers["web"] = origin;
  servers["promoCodes"] = origin;
  servers["qa"] = origin;
  return engine::PrintJson({{"servers", servers}});
}

}  // namespace backend
