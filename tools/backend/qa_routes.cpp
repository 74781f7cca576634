/*
 * Serves the testers' tools: cheat codes are redeemed from a data file, while devices, snapshots
 * and macros are kept in memory. A device registers and gets a key, which it can then verify.
 * Uploads are stored under a running number, and that number fetches them again. An upload's
 * record takes in the device's details if it registered earlier, but registration is not required.
 */
#include <memory>

#include <nlohmann/json.hpp>

#include "backend/routes.h"
#include "backend/site.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

using engine::Json;

const std::string kBase = "/api/v2/cheats/game";
constexpr int kFirstId = 100001;
constexpr int kFirstKey = 500001;

// Fields in `more` are merged last, so one with the same name replaces the standard one.
Reply Accept(std::string_view message, const Json& more = Json::object()) {
  Json reply{{"success", 1}, {"code", 200}, {"message", message}};
  reply.update(more);
  return Reply::Of(reply);
}

// The HTTP status stays 200, the default of `Reply::Of`; the refusal shows in the body alone.
Reply Refuse(std::string_view message) {
  return Reply::Of({{"success", 0}, {"code", 400}, {"message", message}});
}

/// "%%1%%" stands for the first parameter. One that is not given stays, and the game reports it.
std::string Filled(std::string bundle, const std::string& parameters) {
  if (parameters.empty()) return bundle;
  int number = 0;
  for (const auto& parameter : engine::Split(parameters, ",")) {
    // The bundle is already JSON text, so a parameter has to be escaped before it goes in. `a"b`
    // prints as `"a\"b"`, and the `substr` takes off the outer quotes. The percent signs mean
    // nothing to fmt, so number 1 gives the text "%%1%%".
    const std::string quoted = engine::PrintJson(Json(parameter));
    bundle = engine::Replace(bundle, fmt::format("%%{}%%", ++number), quoted.substr(1, quoted.size() - 2));
  }
  return bundle;
}

Reply Redeem(const Site& site, const Request& request) {
  // The code is lowered before the lookup, so the keys in the file must be in lower case.
  const Json bundle = site.ReadJson("cheat_codes.json").value(engine::ToLower(request.captures[0]), Json());
  if (bundle.is_null()) return Refuse("Unknown code");
  // The bundle travels as a string of JSON inside the JSON reply, not as a nested object.
  return Accept("Redeemed",
                {{"bundle", {{"json", Filled(engine::PrintJson(bundle), request.Field("params"))}}}});
}

/// The testers' devices and uploads, for as long as the stand-in runs.
class QaRecords {
 public:
  Reply Register(const Request& request) {
    const std::string id = request.Field("deviceUniqueIdentifier");
    if (id.empty() || request.Field("mailAddress").empty())
      return Refuse("A device and a mail address are needed");
    devices_[id] = {{"email", request.Field("mailAddress")},
                    {"description", request.Field("deviceDescription")},
                    {"OS", request.Field("OS")},
                    {"resH", request.Field("resH")},
                    {"resW", request.Field("resW")},
                    {"framerate", std::atof(request.Field("framerate").c_str())}};
    // Registering again replaces the device's details but keeps its key, since `try_emplace`
    // leaves an existing entry alone. The size is read before the insertion: the first device gets
    // 500001, the second 500002.
    keys_.try_emplace(id, std::to_string(kFirstKey + keys_.size()));
    // The stand-in sends no mail, so the key comes with the reply.
    return Accept("Registered. Your key is " + keys_[id]);
  }

  Reply Verify(const Request& request) {
    const auto key = keys_.find(request.Field("deviceUniqueIdentifier"));
    if (key == keys_.end()) return Refuse("Unknown device");
    return key->second == request.Field("key") ? Accept("Verified") : Refuse("Wrong key");
  }

  Reply AddSnapshot(const Request& request) { return Add(snapshots_, request, "idSnapshot", "json"); }
  Reply AddMacro(const Request& request) { return Add(macros_, request, "idMacro", "macro"); }

  Reply GetSnapshot(const Request& request) {
    const auto found = snapshots_.find(request.captures[0]);
    return found == snapshots_.end() ? Refuse("Unknown snapshot")
                                     : Accept("Found", {{"bundle", found->second}});
  }

  /// The message of this route is the macro's record, also when there is none.
  Reply GetMacro(const Request& request) {
    const auto found = macros_.find(request.captures[0]);
    const bool known = found != macros_.end();
    return Reply::Of(
        {{"success", int(known)}, {"message", known ? found->second : Json{{"name", "Unknown macro"}}}});
  }

 private:
  using Table = std::map<std::string, Json>;

  // Shared by snapshots and macros; `payload` names the field that must not be empty. Ids follow
  // from the table's size, 100001 for its first record, and stay unique because nothing is ever
  // removed. The size must be read before `table[...]` adds the record.
  Reply Add(Table& table, const Request& request, const char* idName, const char* payload) {
    if (request.Field(payload).empty()) return Refuse("Nothing to store");
    const int id = kFirstId + int(table.size());
    const auto device = devices_.find(request.Field("deviceUniqueIdentifier"));
    Json& record = table[std::to_string(id)];
    record[idName] = id;
    // This is a copy, so a later registration does not change records already stored.
    record["device"] =
        device != devices_.end() ? device->second : Json{{"description", "Unregistered device"}};
    // Values are kept as the text that was sent; a field that was not sent becomes an empty
    // string.
    for (const char* name : {"name", "description", "version", "creationTime", payload})
      record[name] = request.Field(name);
    return Accept("Stored", {{"insertId", id}});
  }

  // Devices are keyed by their own identifier, the other two tables by the id written as text,
  // which is how it arrives in the path.
  Table devices_, snapshots_, macros_;
  std::map<std::string, std::string> keys_;
};

}  // namespace

void AddQaRoutes(Site& site) {
  // The handlers share this one object and keep it alive, so a device registered through one route
  // is known to the others.
  const auto records = std::make_shared<QaRecords>();
  site.Get(kBase + "/redeem/(.+)", std::bind_front(&Redeem, std::cref(site)));
  site.Post(kBase + "/devices", std::bind_front(&QaRecords::Register, records));
  site.Post(kBase + "/verifyDevice", std::bind_front(&QaRecords::Verify, records));
  site.Post(kBase + "/snapshots", std::bind_front(&QaRecords::AddSnapshot, records));
  site.Get(kBase + "/snapshots/([^/]+)", std::bind_front(&QaRecords::GetSnapshot, records));
  site.Post(kBase + "/macros", std::bind_front(&QaRecords::AddMacro, records));
  site.Get(kBase + "/macros/([^/]+)", std::bind_front(&QaRecords::GetMacro, records));
}

}  // namespace backend
