/*
 * Registers service types with the engine by listing them one by one; a further type has to be
 * added to the list.
 */
#include "services/services_types.h"

#include "services/ads/local/ad_placements.h"
#include "services/ads/local/ad_player.h"
#include "services/local/service_screen.h"
#include "services/store/product_catalog.h"

namespace services {

void RegisterServicesTypes() {
  engine::Register<AdPlacements>();
  engine::Register<AdPlayer>();
  engine::Register<ServiceScreen>();
  engine::Register<ProductCatalog>();
}

}  // namespace services
