#pragma once

#include "qa/cheats/cheat_definition.h"
#include "qa/cheats/cheats_manager.h"
#include "qa/server/server_replies.h"

struct CheatDefinition::jsonMSG {
  static void Describe(engine::Type<jsonMSG>& type);

  /// A cheat bundle.
  std::string json;
};

/// The QA server's reply to a redeemed code.
struct CheatDefinition::CheatResponse : CheatsManager::Response {
  static void Describe(engine::Type<CheatResponse>& type);

  jsonMSG bundle;
};

struct CheatDefinition::CheatResponseParser {
  /// None for a blank text. Throws `JsonError` for a malformed one.
  static std::optional<CheatResponse> ParseData(std::string_view text);
};
