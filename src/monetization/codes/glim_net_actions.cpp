/*
 * Posts a promo code as a form and hands the outcome to NetState. CallPromoCode checks all that it
 * needs before it builds the form, and Announce turns the finished request into one of two calls.
 */
#include "monetization/codes/glim_net_actions.h"

#include "engine/core/random.h"
#include "foundation/http/http_request_core.h"
#include "monetization/catalogue/glim_cross_actions.h"
#include "monetization/codes/net_state.h"
#include "monetization/servers/server_reply.h"

namespace {

// Seven groups of four digits, joined as 4-4-12-8 and drawn anew on each call. The range leaves
// out 10000, so no group grows to five digits.
std::string ThrowAwayId() {
  std::string id;
  for (const char* after : {"-", "-", "", "", "-", "", ""})
    id += std::to_string(engine::Random::Range(1000, 10000)) + after;
  return id;
}

void Announce(const engine::WebRequest& request) {
  request.Succeeded() ? NetState::SuccesfullCall(request.Text()) : NetState::FailedCall(request.Error());
}

}  // namespace

void GlimNetActions::OnCreate() {
  // The first component created keeps the place while it lives.
  if (!instance) instance = this;
}

void GlimNetActions::CallPromoCode(const std::string& promoCode) {
  const auto catalogue = GlimCrossActions::instance();
  if (promoCode.empty() || !catalogue) return;
  const std::string gameName = catalogue->GameName();
  const auto core = Glimmerbark::Http::HttpRequestCore::Instance();
  if (gameName.empty() || !core) return;

  engine::WebForm form;
  form.AddField("uuid", ThrowAwayId()).AddField("reward", promoCode).AddField("gameName", gameName);
  core->Send(ServerReply::Limited(form.ToPost(NetState::PromoURL())), &Announce);
}
