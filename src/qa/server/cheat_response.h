#pragma once

#include "qa/cheats/cheat_definition.h"
#include "qa/cheats/cheats_manager.h"

/// What every reply of the QA server begins with.
struct CheatsManager::Response {
  static void Describe(engine::Type<Response>& type);

  int success = 0;
  int code = 0;
  std::string message;
  /// Of the record that the request created.
  int insertId = 0;
};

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
