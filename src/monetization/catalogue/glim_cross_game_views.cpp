#include "monetization/catalogue/glim_cross_game_views.h"

#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "monetization/catalogue/cross_promotion_state.h"
#include "monetization/servers/server_reply.h"

void GlimCrossGameBanner::Show(const GlimGame& game) {
  engine::Log("Refresh");
  engine::Log(game.socialImage);
  SetPicture(game.socialImage, true);
}

void GlimCrossGameName::Describe(engine::Type<GlimCrossGameName>& type) {
  type.Base<GameView>().Field("_text", &GlimCrossGameName::text_);
}

engine::Ref<engine::Label> GlimCrossGameName::text() {
  if (!text_) text_ = GetComponent<engine::Label>();
  return text_;
}

void GlimCrossGameName::SetText(engine::Ref<engine::Label> text) {
  text_ = text;
  Refresh();
}

void GlimCrossGameName::Show(const GlimGame& game) {
  text()->richText = false;
  text()->text = ServerReply::Abridged(game.name);
}

void GlimCrossInstallButton::Describe(engine::Type<GlimCrossInstallButton>& type) {
  type.Base<GameView>()
      .Field("_button", &GlimCrossInstallButton::button_)
      .Operation("InstallGame", &GlimCrossInstallButton::InstallGame);
}

void GlimCrossInstallButton::InstallGame() {
  if (game()) ServerReply::OpenLink(game()->androidLink);
}

void GlimCrossInstallButton::Show(const GlimGame&) {
  if (!button_) button_ = GetComponent<engine::Button>();
  button_->onClick.Clear();
  button_->onClick.Add(this, &GlimCrossInstallButton::InstallGame);
}

void GlimCrossGameEntry::Describe(engine::Type<GlimCrossGameEntry>& type) {
  type.Base<GameView>()
      .Field("storeIcon", &GlimCrossGameEntry::storeIcon)
      .Field("gameName", &GlimCrossGameEntry::gameName)
      .Field("installButton", &GlimCrossGameEntry::installButton);
}

void GlimCrossGameEntry::Show(const GlimGame& game) {
  if (storeIcon) storeIcon->SetGame(game);
  if (gameName) gameName->SetGame(game);
  if (installButton) installButton->SetGame(game);
}

void GlimCrossList::Describe(engine::Type<GlimCrossList>& type) {
  type.Field("items", &GlimCrossList::items);
}

void GlimCrossList::OnCreate() {
  CrossPromotionState::SuccessGamesEvent.Add(this, &GlimCrossList::HandleGames);
}

void GlimCrossList::OnEnable() { HandleGames(CrossPromotionState::games()); }

void GlimCrossList::HandleGames(const GameList& games) {
  if (!games) return;
  for (std::size_t row = 0; row < std::min(items.size(), games->size()); ++row)
    items[row]->SetGame((*games)[row]);
}
