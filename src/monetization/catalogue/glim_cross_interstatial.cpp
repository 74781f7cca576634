#include "monetization/catalogue/glim_cross_interstatial.h"

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/background_work.h"
#include "engine/preferences/preferences.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "monetization/catalogue/cross_promotion_state.h"
#include "monetization/servers/remote_picture.h"
#include "monetization/servers/server_reply.h"
#include "online/analytics/firebase_analytics_manager.h"

namespace {

using engine::Preferences;
using engine::Routine;

constexpr std::string_view kPictureKey = "ImgIntersitial";
constexpr int kMostDraws = 11;
constexpr int kMostChecks = 52;
constexpr double kCheckSpacing = 0.2;

std::vector<const GlimGame*> AtLevel(const std::vector<GlimGame>& games, int level) {
  std::vector<const GlimGame*> found;
  for (const GlimGame& game : games) {
    if (game.cross_promotion >= level) found.push_back(&game);
  }
  return found;
}

/// The last draw stands, whatever it is.
const GlimGame& DrawOtherThan(const std::string& name, const std::vector<const GlimGame*>& games) {
  for (int draw = 1;; ++draw) {
    const GlimGame& game = *games[engine::Random::Range(0, int(games.size()))];
    if (game.name != name || draw == kMostDraws) return game;
  }
}

}  // namespace

void GlimCrossInterstatial::Describe(engine::Type<GlimCrossInterstatial>& type) {
  using Self = GlimCrossInterstatial;
  type.Base<GamePictureView>()
      .Field("background", &Self::background)
      .Field("uiGO", &Self::uiGO)
      .Field("gameName", &Self::gameName)
      .Field("tutorialKey", &Self::tutorialKey)
      .Field("loadingTimeLogo", &Self::loadingTimeLogo)
      .Operation("ClickPromo", &Self::ClickPromo)
      .Operation("ClickBanner", &Self::ClickBanner);
}

void GlimCrossInterstatial::ClickCrossPromo(const std::string& name) {
  FirebaseAnalyticsManager::SendMotorAnalitics("Cross Promo Click", {{"Game Name", name}});
}

void GlimCrossInterstatial::ShowCrossPromo(const std::string& name) {
  FirebaseAnalyticsManager::SendMotorAnalitics("Cross Promo Show", {{"Game Name", name}});
}

engine::Ref<engine::Image> GlimCrossInterstatial::image() {
  if (!image_) image_ = background->GetComponent<engine::Image>();
  return image_;
}

bool GlimCrossInterstatial::CheckDependencies() const {
  if (gameName.empty()) engine::LogError("GlimCrossInterstatial:: Add a Game Name!");
  if (tutorialKey.empty()) engine::LogError("GlimCrossInterstatial:: Add a Tutorial Preference Key!");
  return !gameName.empty() && !tutorialKey.empty();
}

void GlimCrossInterstatial::OnCreate() {
  if (CheckDependencies())
    CrossPromotionState::SuccessGamesEvent.Add(this, &GlimCrossInterstatial::OnGamesAreReady);
}

void GlimCrossInterstatial::OnDisable() {
  if (CheckDependencies()) CrossPromotionState::SuccessGamesEvent.RemoveAllOf(this);
}

void GlimCrossInterstatial::OnGamesAreReady(const GameList& games) {
  engine::Log("OnGames Ready");
  if (!games) return;
  auto candidates = AtLevel(*games, GlimGame::kFeatured);
  const bool onlyThisGame = candidates.size() == 1 && candidates.front()->name == gameName;
  if (candidates.empty() || onlyThisGame) candidates = AtLevel(*games, GlimGame::kPromoted);
  if (!candidates.empty()) SetGame(DrawOtherThan(gameName, candidates));
}

void GlimCrossInterstatial::Show(const GlimGame& game) {
  if (usingMemory) return;
  SetPicture(game.intersitial, true);
  Preferences::SetString("WebLink", game.StoreLink());
}

Routine GlimCrossInterstatial::Download(std::string url) {
  hasBeenLoaded = false;
  auto download =
      RemotePicture::Download(url, image(), {this, [this](bool shown) { hasBeenLoaded = shown; }});
  co_await download;
  auto sequel = hasBeenLoaded ? StorePicture() : ShowStoredPicture();
  co_await sequel;
}

Routine GlimCrossInterstatial::StorePicture() {
  usingMemory = false;
  auto encoding = engine::InBackground(
      [pixels = image()->sprite->Pixels()] { return engine::ToBase64(pixels.EncodePng()); });
  while (engine::IsBusy(encoding)) co_await engine::NextFrame{};
  Preferences::SetString(kPictureKey, encoding.get());
}

Routine GlimCrossInterstatial::ShowStoredPicture() {
  engine::Log("No internet conection or couldn't download the image");
  return RemotePicture::Load(engine::FromBase64(Preferences::GetString(kPictureKey)).value_or(""), image(),
                             {this, [this](bool shown) { usingMemory = hasBeenLoaded = shown; }});
}

Routine GlimCrossInterstatial::TryShowPromo() {
  co_await engine::Seconds{loadingTimeLogo};
  for (int check = 0; check < kMostChecks && !cancelLoad; ++check) {
    if (hasBeenLoaded) {
      uiGO->SetActive(true);
      co_return ShowCrossPromo(game() ? game()->name : "");
    }
    co_await engine::Seconds{kCheckSpacing};
  }
}

void GlimCrossInterstatial::ClickPromo() {
  if (!game()) return;
  ClickCrossPromo(game()->name);
  ServerReply::OpenLink(game()->StoreLink());
}
