/*
 * Declares plain records for definitions and cheats. Those with a `Describe` name their fields to
 * the engine, and the replies among them add their own fields to those of `Response`.
 */
#pragma once

#include <vector>

#include "qa/server/server_replies.h"

// The records of the QA server's game-definition service, which this game does not ask.

struct QaServerClient::DefinitionsAmount {
  static void Describe(engine::Type<DefinitionsAmount>& type) {
    type.Field("variables", &DefinitionsAmount::variables).Field("methods", &DefinitionsAmount::methods);
  }

  int variables = 0;
  int methods = 0;
};

// The counts sit one level down in the reply, as in {"definition": {"variables": 3, "methods":
// 2}}.
struct QaServerClient::GameDefinitionResponse : Response {
  static void Describe(engine::Type<GameDefinitionResponse>& type) {
    type.Base<Response>().Field("definition", &GameDefinitionResponse::definition);
  }

  DefinitionsAmount definition;
};

struct QaServerClient::GameDefinition {
  static void Describe(engine::Type<GameDefinition>& type) {
    type.Field("idGameDefinition", &GameDefinition::idGameDefinition)
        .Field("version", &GameDefinition::version);
  }

  // Starts at -1, so an unset record differs from one whose id is 0.
  int idGameDefinition = -1;
  std::string version;
};

struct QaServerClient::GameDefinitionData : Response {
  static void Describe(engine::Type<GameDefinitionData>& type) {
    type.Base<Response>()
        .Field("prevVersion", &GameDefinitionData::prevVersion)
        .Field("nextVersion", &GameDefinitionData::nextVersion)
        .Field("bundle", &GameDefinitionData::bundle);
  }

  GameDefinition prevVersion;
  GameDefinition nextVersion;
  GameDefinition bundle;
};

// Has no `Describe`, and neither have the three records below, so nothing here names their fields
// to the engine.
struct QaServerClient::Variable {
  std::string idVariable;
  std::string value;
  int operation = 0;
};

struct QaServerClient::Parameter {
  std::string type;
  std::string value;
};

struct QaServerClient::Method {
  std::string nameString;
  int idMethod = 0;
  std::vector<Parameter> parameters;
};

/// The older shape of a cheat bundle.
struct QaServerClient::CheatStructure {
  // Keeps variables and methods in separate lists, so the order between a variable and a method is
  // not recorded.
  std::vector<Variable> variables;
  std::vector<Method> methods;
};
