/*
 * Turns a reply's text into a record. The cheat bundle is held in it as JSON text inside the JSON,
 * so `bundle.json` needs a second parse before its contents can be used.
 */
#include "qa/server/cheat_response.h"

#include "engine/core/strings.h"
#include "engine/types/field_json.h"

void CheatDefinition::jsonMSG::Describe(engine::Type<jsonMSG>& type) { type.Field("json", &jsonMSG::json); }

void CheatDefinition::CheatResponse::Describe(engine::Type<CheatResponse>& type) {
  type.Base<CheatsManager::Response>().Field("bundle", &CheatResponse::bundle);
}

std::optional<CheatDefinition::CheatResponse> CheatDefinition::CheatResponseParser::ParseData(
    std::string_view text) {
  if (engine::IsBlank(text)) return std::nullopt;
  return engine::FromJson<CheatResponse>(text);
}
