/*
 * Fetches the promotion configuration and keeps the last reply that could be parsed in the
 * preferences. Load tries this cache first, and only when it is missing, too old or unreadable
 * sends a GraphQL query for the game's store id. Both ways pass through Parse and end in the same
 * callback, which a load calls at most once, and not at all on failure. StampNow and SecondsSince
 * also serve the manager's spacing of impressions.
 */
#include "monetization/crosspromo/cross_promo_source.h"

#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/host/application.h"
#include "engine/net/web_request.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "monetization/servers/server_reply.h"

namespace CrossPromoSource {
namespace {

using engine::Log;
using engine::LogError;
using engine::Preferences;

// The reply's text and its time belong together: Accept writes both, and ReadCache needs both.
constexpr std::string_view kDataKey = "CrossPromoManager.configData";
constexpr std::string_view kStampKey = "CrossPromoManager.configTimeStamp";

std::string Server() { return engine::Application::GetSettings().Text("servers.crossPromo"); }

std::optional<CrossPromoData> Parse(std::string_view json) {
  try {
    // Fresh replies and cached text alike are vetted here before they are read.
    return engine::FromJson<CrossPromoData>(ServerReply::Vetted(json));
  } catch (const engine::JsonError& error) {
    LogError("[CrossPromo] API Error: {}", error.what());
    return std::nullopt;
  }
}

std::optional<CrossPromoData> ReadCache(int cacheSeconds) {
  const auto age = SecondsSince(kStampKey);
  if (!age || !Preferences::HasKey(kDataKey)) {
    Log("[CrossPromo] Config is empty, requesting new");
  } else if (*age >= cacheSeconds) {
    // With a cacheSeconds of 3600, an age of 3599 still uses the cache and 3600 asks again.
    Log("Config is: {} seconds old, requesting new", *age);
  } else {
    Log("[CrossPromo] Using existent config file from {} as its only {} seconds old",
        Preferences::GetString(kStampKey), *age);
    // If the stored text no longer parses, none comes back and Load turns to the server.
    return Parse(Preferences::GetString(kDataKey));
  }
  return std::nullopt;
}

std::string StoreId() {
  const auto ids = engine::Assets::Load<CrossPromoID>("CrossPromo/CrossPromoID");
  if (ids) return ids->googleId;
  LogError(
      "CrossPromoID not found in Resources/CrossPromo. Please create one using the "
      "Glimmerbark/CrossPromo/Create Cross Promo ID menu");
  return {};
}

engine::HttpRequest Query(const std::string& googleId) {
  // The query is a string inside JSON, so its inner quotes need the backslashes that the raw
  // literals keep. The googleId goes in as it is and must hold no quote or backslash.
  const std::string body =
      R"({"query": "query { application(googleId: \")" + googleId +
      R"(\") { id name googleId spacingLength crossSale { id name googleId media { filename )"
      R"(imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})";
  return ServerReply::Limited({.method = "POST",
                               .url = Server() + "/graphql",
                               .headers = {{"Content-Type", "application/json; charset=UTF-8"}},
                               .body = body});
}

std::optional<CrossPromoData> Accept(const std::string& json) {
  Log("[CrossPromo] Config json from API: {}", engine::Excerpt(json));
  auto config = Parse(json);
  // Returning before the writes leaves the earlier cache as it was when a reply can't be parsed.
  if (!config) return std::nullopt;
  Preferences::SetString(kDataKey, json);
  StampNow(kStampKey);
  Preferences::Save();
  return config;
}

std::optional<CrossPromoData> ReadReply(const engine::WebRequest& request) {
  if (request.Succeeded()) return Accept(request.Text());
  if (request.Result() == engine::HttpResult::InProgress) {
    Log("[CrossPromo] wrong result argument");
  } else {
    // Having no server is how the game comes, and so no error.
    Log(Server().empty() ? engine::LogLevel::Info : engine::LogLevel::Error,
        "[CrossPromo] API Error: " + request.Error());
  }
  return std::nullopt;
}

}  // namespace

engine::Routine Load(int cacheSeconds, engine::Callback<const CrossPromoData&> activate) {
  if (const auto cached = ReadCache(cacheSeconds)) co_return activate(*cached);
  const std::string googleId = StoreId();
  if (googleId.empty()) co_return LogError("[CrossPromo] Store id isn't set. Cross Promo will not work.");

  const auto request = engine::WebRequest::Send(Query(googleId));
  co_await request;
  if (const auto fetched = ReadReply(*request)) activate(*fetched);
}

void StampNow(std::string_view key) {
  // Seconds in UTC, so a change of time zone doesn't shift the age. Saving is left to the caller,
  // as Accept does.
  Preferences::SetString(key, std::to_string(engine::DateTime::UtcNow().ToUnixSeconds()));
}

std::optional<std::int64_t> SecondsSince(std::string_view key) {
  const auto stamp = engine::TryParseNumber<std::int64_t>(Preferences::GetString(key));
  // For ReadCache none means asking for a new configuration, and for IsTooEarly that the ad may be
  // shown.
  if (!stamp || *stamp < 0) return std::nullopt;
  // A stamp of 1000 read at 1090 gives 90. If the clock was set back in between, the result can be
  // negative.
  return engine::DateTime::UtcNow().ToUnixSeconds() - *stamp;
}

}  // namespace CrossPromoSource
