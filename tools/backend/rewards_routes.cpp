#include <nlohmann/json.hpp>

#include "backend/routes.h"
#include "backend/site.h"
#include "engine/core/encoding.h"

namespace backend {

void AddRewardsRoutes(Site& site) {
  site.Post("/api/claimV2/", [&site](const Request& request) {
    // The game escapes the code before the form escapes it again.
    const std::string code = engine::PercentDecode(request.Field("reward"));
    const engine::Json unknown{{"success", 0}, {"message", "Unknown code"}};
    return Reply::Of(site.ReadJson("reward_codes.json").value(code, unknown));
  });
}

}  // namespace backend
