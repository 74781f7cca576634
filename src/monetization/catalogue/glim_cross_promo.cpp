/*
 * Fills the banners with games picked from the catalogue. The list comes either through the
 * state's event or when the component is enabled, and both ways lead to HandleGames. That picks
 * banner 0 and passes its index on, so that the other two can't repeat it. SetGame records each
 * name for a later click to report, and starts the picture's download.
 */
#include "monetization/catalogue/glim_cross_promo.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/graphics/image.h"
#include "monetization/catalogue/cross_promotion_state.h"
#include "monetization/servers/remote_picture.h"
#include "online/analytics/firebase_analytics_manager.h"

using engine::Random;

void GlimCrossPromo::Describe(engine::Type<GlimCrossPromo>& type) {
  type.Field("banners", &GlimCrossPromo::banners)
      .Field("gameName", &GlimCrossPromo::gameName)
      .Operation("ClickBannerPromo", &GlimCrossPromo::ClickBannerPromo);
}

void GlimCrossPromo::OnCreate() {
  CrossPromotionState::SuccessGamesEvent.Add(this, &GlimCrossPromo::HandleGames);
}

void GlimCrossPromo::OnEnable() {
  if (gameName.empty()) engine::LogError("GlimCrossInterstatial:: Add a Game Name!");
  HandleGames(CrossPromotionState::games());
}

void GlimCrossPromo::HandleGames(const GameList& games) {
  if (!games || games->empty()) return;
  const int count = int(games->size());
  const int drawn = Random::Range(1, count);
  // The front game goes on banner 0 unless it is this game; then the drawn one does. With four
  // games the draw gives 1, 2 or 3.
  const int first = games->front().name != gameName ? 0 : drawn;
  if (first == count) return;
  SetGame(0, (*games)[first]);
  GetTwoRandomGames(first, 1, count, *games);
}

void GlimCrossPromo::GetTwoRandomGames(int cantUse, int minItt, int maxItt,
                                       const std::vector<GlimGame>& games) {
  std::vector<int> eligible;
  for (int index = minItt; index < maxItt; ++index) {
    if (index != cantUse && games.at(index).name != gameName) eligible.push_back(index);
  }
  for (int banner = 1; banner <= 2 && !eligible.empty(); ++banner) {
    const auto pick = eligible.begin() + Random::Range(0, int(eligible.size()));
    SetGame(banner, games[*pick]);
    // Keeps banner 2 from showing the same game as banner 1.
    eligible.erase(pick);
  }
}

void GlimCrossPromo::SetGame(int bannerItt, const GlimGame& game) {
  gameNames.at(bannerItt) = game.name;
  // The name is kept even while the object is inactive; the picture waits for OnEnable, which
  // picks anew.
  if (!GetObject().ActiveInHierarchy()) return;
  engine::Log(game.crossPromo);
  const auto image = banners.at(bannerItt)->GetComponent<engine::Image>();
  // Stopped first, so that an older picture can't land on top of the newer one.
  downloads_[bannerItt].Stop();
  downloads_[bannerItt] = StartRoutine(RemotePicture::Download(game.crossPromo, image));
}

void GlimCrossPromo::ClickBannerPromo(int index) {
  FirebaseAnalyticsManager::SendMotorAnalitics("Banner Promo Click", {{"Game Name", gameNames.at(index)}});
}
