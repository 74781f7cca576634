#include "monetization/catalogue/cross_promotion_state.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "foundation/clock/n_time_manager.h"
#include "monetization/servers/server_reply.h"

namespace {

using engine::DateTime;
using engine::Log;
using engine::Preferences;
using Glimmerbark::TimeManager::NTimeManager;

constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm";
constexpr std::string_view kUpdatedKey = "GLIM_CROSS_PROMOTION_LAST_UPDATED";
constexpr std::string_view kJsonKey = "GLIM_CROSS_PROMOTION_JSON_STRING";

GameList Parse(std::string_view json) { return engine::FromJson<GlimGames>(ServerReply::Vetted(json)).games; }

GameList StoredGames() {
  try {
    return Parse(Preferences::GetString(kJsonKey, "{}"));
  } catch (const engine::JsonError& error) {
    engine::LogWarning("The stored catalogue is damaged: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

std::string CrossPromotionState::CatalogueURL() {
  return engine::Application::GetSettings().Text("servers.web") + "/api/game/";
}

std::optional<DateTime> CrossPromotionState::lastUpdated() {
  if (!*lasUpdated_) *lasUpdated_ = DateTime::TryParseExact(Preferences::GetString(kUpdatedKey), kDateFormat);
  return *lasUpdated_;
}

void CrossPromotionState::SetLastUpdated(std::optional<DateTime> time) {
  *lasUpdated_ = time;
  if (!time) return;
  const std::string text = time->ToString(kDateFormat);
  Preferences::SetString(kUpdatedKey, text);
  Log("Last updated: {}", text);
}

GameList CrossPromotionState::games() {
  const auto updated = lastUpdated();
  Log("Last updated: {}", updated ? updated->ToString() : "");
  if (!updated || (NTimeManager::CurrentTime() - *updated).TotalDays() > 1) return std::nullopt;
  if (!*games_) *games_ = StoredGames();
  return *games_;
}

void CrossPromotionState::SuccesfullCall(const std::string& response) {
  Log("WWW Succes: {}", engine::Excerpt(response));
  try {
    SetGames(Parse(response));
  } catch (const engine::JsonError& error) {
    return FailedCall(error.what());
  }
  Preferences::SetString(kJsonKey, response);
  SetLastUpdated(NTimeManager::CurrentTime());
  if (*games_) OnCacheFound();
}

void CrossPromotionState::FailedCall(const std::string& error) {
  Log("WWW Error: {}", error);
  FailedGameEvent.Invoke(error);
}
