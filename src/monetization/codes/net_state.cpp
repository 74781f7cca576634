/*
 * Builds the address for older promo codes, and turns the outcome of a request into one of two
 * static events. A good reply is vetted and parsed before the listeners get it; an error is passed
 * on as plain text.
 */
#include "monetization/codes/net_state.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/types/field_json.h"
#include "monetization/servers/server_reply.h"

void RewardBundle::Describe(engine::Type<RewardBundle>& type) {
  type.Field("reward_type", &RewardBundle::reward_type).Field("quantity", &RewardBundle::quantity);
}

void NetPromo::Reward::Describe(engine::Type<Reward>& type) {
  using Self = Reward;
  type.Field("slug", &Self::slug)
      .Field("game", &Self::game)
      .Field("token", &Self::token)
      .Field("status", &Self::status)
      .Field("created", &Self::created)
      .Field("reply", &Self::reply)
      .Field("bundles", &Self::bundles);
}

std::string NetState::PromoURL() {
  const engine::Settings& settings = engine::Application::GetSettings();
  const std::string web = settings.Text("servers.web");
  // Starting after "://" skips the scheme's own colon and slashes, so the cut falls at the port or
  // the path. With no scheme, npos + 3 wraps round to 2 and the search starts there.
  const std::string host = web.substr(0, web.find_first_of(":/", web.find("://") + 3));
  return settings.Text("servers.promoCodes", web.empty() ? "" : host + ":3979") + "/api/claim-reward";
}

void NetState::SuccesfullCall(const std::string& response) {
  engine::Log("WWW Succes: {}", engine::Excerpt(response));
  try {
    SuccesfullPromoEvent.Invoke(engine::FromJson<NetPromo::Reward>(ServerReply::Vetted(response)));
  } catch (const engine::JsonError& error) {
    engine::LogWarning("The reply to a promo code is not valid: {}", error.what());
  }
}

void NetState::FailedCall(const std::string& error) {
  engine::Log("WWW Error: {}", error);
  FailedPromoEvent.Invoke(error);
}

// "Teapot Tales" becomes "teapottales".
std::string NetState::SlugKey(std::string_view s) { return engine::Replace(engine::ToLower(s), " ", ""); }
