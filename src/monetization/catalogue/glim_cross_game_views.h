#pragma once

#include "monetization/catalogue/game_view.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class GlimCrossGameBanner : public GamePictureView {
  void Show(const GlimGame& game) override;
};

class GlimCrossGameIcon : public GamePictureView {
  void Show(const GlimGame& game) override { SetPicture(game.storeIcon, true); }
};

class GlimCrossGameName : public GameView {
 public:
  static void Describe(engine::Type<GlimCrossGameName>& type);

  /// That of its own object, unless another was set.
  engine::Ref<engine::Label> text();
  void SetText(engine::Ref<engine::Label> text);

 private:
  void OnCreate() override { Refresh(); }
  void Show(const GlimGame& game) override;

  engine::Ref<engine::Label> text_;
};

/// Marks a name in rich text. It does nothing.
class GlimCrossGameTMName : public engine::Component {};

class GlimCrossInstallButton : public GameView {
 public:
  static void Describe(engine::Type<GlimCrossInstallButton>& type);

  /// Opens the Android link, on every platform.
  void InstallGame();

 private:
  /// Takes the place of every listener that code added to the button.
  void Show(const GlimGame& game) override;

  engine::Ref<engine::Button> button_;
};

/// A row of the catalogue. Each of its parts may be left out.
class GlimCrossGameEntry : public GameView {
 public:
  static void Describe(engine::Type<GlimCrossGameEntry>& type);

  engine::Ref<GlimCrossGameIcon> storeIcon;
  engine::Ref<GlimCrossGameName> gameName;
  engine::Ref<GlimCrossInstallButton> installButton;

 private:
  void Show(const GlimGame& game) override;
};

/// Gives its rows the games in the catalogue's order. Rows beyond its end keep what they have.
class GlimCrossList : public engine::Component {
 public:
  static void Describe(engine::Type<GlimCrossList>& type);

  std::vector<engine::Ref<GlimCrossGameEntry>> items;

  void HandleGames(const GameList& games);

 private:
  void OnCreate() override;
  void OnEnable() override;
};
