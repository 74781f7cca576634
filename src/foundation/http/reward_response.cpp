#include "foundation/http/reward_response.h"

#include "engine/types/field_json.h"

namespace Glimmerbark::Http {

void RewardResponseData::Describe(engine::Type<RewardResponseData>& type) {
  type.Field("reply", &RewardResponseData::reply)
      .Field("quantity", &RewardResponseData::quantity)
      .Field("reward_type", &RewardResponseData::reward_type)
      .Field("reward_name", &RewardResponseData::reward_name);
}

void RewardResponse::Describe(engine::Type<RewardResponse>& type) {
  type.Field("success", &RewardResponse::success)
      .Field("reply", &RewardResponse::reply)
      .Field("message", &RewardResponse::message)
      .Field("game", &RewardResponse::game)
      .Field("bundles", &RewardResponse::bundles);
}

RewardResponse RewardResponseParser::ParseData(std::string_view text) {
  return engine::FromJson<RewardResponse>(text);
}

}  // namespace Glimmerbark::Http
