#include "monetization/catalogue/glim_cross_actions.h"

#include "engine/prelude.h"
#include "foundation/http/http_request_core.h"
#include "monetization/catalogue/cross_promotion_state.h"
#include "monetization/catalogue/glim_cross_interstatial.h"
#include "monetization/servers/server_reply.h"

void GlimCrossActions::Describe(engine::Type<GlimCrossActions>& type) {
  type.Field("_hInsertitial", &GlimCrossActions::hInsertitial_)
      .Field("downloadOnEnable", &GlimCrossActions::downloadOnEnable)
      .Field("crossPromoBanners", &GlimCrossActions::crossPromoBanners)
      .Operation("GetGames", &GlimCrossActions::GetGames);
}

engine::Ref<GlimCrossActions> GlimCrossActions::instance() {
  if (!Instance) Instance = engine::FindComponent<GlimCrossActions>();
  return Instance;
}

void GlimCrossActions::OnCreate() {
  constexpr double kTimeToSubscribe = 0.2;
  engine::KeepAcrossScenes(GetObject());
  if (!downloadOnEnable || CrossPromotionState::games()) {
    CallAfter(kTimeToSubscribe, &CrossPromotionState::OnCacheFound);
  } else {
    engine::Log("Cached games: none");
    GetGames();
  }
}

std::string GlimCrossActions::GameName() const {
  if (hInsertitial_) return hInsertitial_->gameName;
  engine::LogWarning("CrossInstertitial was not Assigned.");
  return {};
}

void GlimCrossActions::GetGames() {
  const auto core = Glimmerbark::Http::HttpRequestCore::Instance();
  if (!core) return;
  core->Send(ServerReply::Limited(engine::WebForm().ToPost(CrossPromotionState::CatalogueURL())),
             {this, &GlimCrossActions::OnGetResponse});
}

void GlimCrossActions::OnGetResponse(const engine::WebRequest& request) {
  if (!request.Error().empty()) return CrossPromotionState::FailedCall(request.Error());
  CrossPromotionState::SuccesfullCall(request.Text());
}
