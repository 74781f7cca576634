/*
 * Serves the game catalogue from a file, and looks up promotion codes in another.
 */
#include <nlohmann/json.hpp>

#include "backend/routes.h"
#include "backend/site.h"
#include "engine/core/strings.h"

namespace backend {

void AddWebRoutes(Site& site) {
  site.Post("/api/game/", [&site](const Request&) { return Reply::Of(site.ReadJson("catalogue.json")); });

  site.Post("/api/claim-reward", [&site](const Request& request) {
    const engine::Json codes = site.ReadJson("promo_codes.json");
    // The sent code is lowered, so the file's keys must be in lower case.
    const auto found = codes.find(engine::ToLower(request.Field("reward")));
    return found != codes.end() ? Reply::Of(*found) : Reply{404, "Unknown code"};
  });
}

}  // namespace backend
