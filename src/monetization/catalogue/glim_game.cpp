/*
 * Gives the catalogue's types their field names for the engine, and picks the store link that
 * suits the platform.
 */
#include "monetization/catalogue/glim_game.h"

#include "engine/host/application.h"

void GlimGame::Describe(engine::Type<GlimGame>& type) {
  using Self = GlimGame;
  type.Field("pk", &Self::pk)
      .Field("order", &Self::order)
      .Field("cross_promotion", &Self::cross_promotion)
      .Field("name", &Self::name)
      .Field("slug", &Self::slug)
      .Field("colorBG", &Self::colorBG)
      .Field("colorFG", &Self::colorFG)
      .Field("logo", &Self::logo)
      .Field("storeIcon", &Self::storeIcon)
      .Field("socialImage", &Self::socialImage)
      .Field("crossPromo", &Self::crossPromo)
      .Field("intersitial", &Self::intersitial)
      .Field("description", &Self::description)
      .Field("androidLink", &Self::androidLink)
      .Field("iOSLink", &Self::iOSLink);
}

void GlimGames::Describe(engine::Type<GlimGames>& type) { type.Field("games", &GlimGames::games); }

// Every platform other than Android gets the iOS link. The result refers to the game's own text,
// so it lasts only as long as the game does.
const std::string& GlimGame::StoreLink() const {
  return engine::Application::GetPlatform() == engine::Platform::Android ? androidLink : iOSLink;
}
