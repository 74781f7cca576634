/*
 * Stands in for the user accounts, a small GraphQL service. The bearer token is looked up in a
 * data file to find the uid; without one the reply is 401. Otherwise the operation's name decides
 * what happens to that uid's record in memory.
 */
#include <nlohmann/json.hpp>

#include "backend/routes.h"
#include "backend/site.h"

namespace backend {
namespace {

using engine::Json;

/// By uid, for as long as the stand-in runs.
using Users = std::map<std::string, Json>;

Json Error(const std::string& message) { return {{"errors", Json::array({{{"message", message}}})}}; }

Json Data(const std::string& field, const Json& value) { return {{"data", {{field, value}}}}; }

/// Empty unless the request bears one of the listed tokens.
std::string UidOf(const Site& site, const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const auto header = request.headers.find("authorization");
  if (header == request.headers.end() || !header->second.starts_with(kScheme)) return {};
  // A token that is not listed gives an empty uid, just like a missing header.
  return site.ReadJson("user_tokens.json").value(header->second.substr(kScheme.size()), "");
}

Json Run(Users& users, const std::string& uid, const Json& body) {
  const std::string operation = body.value("operationName", "");
  const bool known = users.contains(uid);
  // A signed-in user without a record gets null here, not an error.
  if (operation == "CurrentUser") return Data("me", known ? users[uid] : Json());
  if (operation == "ScheduleUserDelete") return Data("scheduleUserDelete", users.erase(uid) > 0);
  if (operation != "CreateUser" && operation != "UpdateUser") return Error("Unknown operation");
  Json user = body.at("variables").at("payload");
  // The uid from the token replaces whatever the payload claims.
  user["uid"] = uid;
  // `emplace` keeps an existing record, and the reply is then false.
  if (operation == "CreateUser") return Data("createUser", users.emplace(uid, user).second);
  // The new payload replaces the whole record; fields it leaves out are lost.
  return known ? Data("me", users[uid] = user) : Error("No such user");
}

}  // namespace

void AddUserRoutes(Site& site) {
  site.Post("/users/graphql", [&site, users = std::make_shared<Users>()](const Request& request) {
    const std::string uid = UidOf(site, request);
    if (uid.empty()) return Reply::Of(Error("Not signed in"), 401);
    return Reply::Of(Run(*users, uid, engine::ParseJson(request.body)));
  });
}

}  // namespace backend
