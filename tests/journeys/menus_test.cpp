/*
 * Moves through the main menu's windows, the store and the settings, and checks what each shows
 * and where the back key leads. The fixture boots a regular player before each test; its Restart
 * launches again on the same save, to show what lasts. The music test does without the fixture, as
 * it needs two games that share only a data folder.
 */
#include "support/analytics.h"
#include "support/journey.h"
#include "support/level_player.h"
#include "support/regular.h"
#include "support/samples.h"

namespace {

using namespace testing;
using test::AwaitWindows;
using test::Offers;
using test::Shows;

class MenuJourney : public Test {
 protected:
  void SetUp() override { test::Boot(game_, test::Regular()); }

  // Returns the view after a further pause, once the expected windows are alone, so that callers
  // can check what the uncovered window shows.
  drive::View Back(const std::vector<std::string>& windowsLeft) {
    game_.Wait(0.4);
    game_.Key(engine::Key::Escape);
    AwaitWindows(game_, windowsLeft);
    game_.Wait(0.4);
    return game_.Look();
  }

  void Restart() {
    game_.Restart();
    test::Boot(game_);
  }

  test::Journey game_;
};

TEST_F(MenuJourney, TheBackKeyLeadsHomeFromEveryWindow) {
  game_.TapButton("HomeTab");
  EXPECT_THAT(AwaitWindows(game_, {"MainMenu"}), Shows("Level 8"));

  game_.TapButton("SettingsTab");
  for (const std::string window : {"Language", "Credits"}) {
    game_.TapButton(window + "Button");
    AwaitWindows(game_, {"Settings", window});
    Back({"Settings"});
  }
  EXPECT_THAT(Back({"MainMenu"}), Shows("Home"));

  game_.TapButton("CoinsButton");
  // Opened from the menu, the store is left by the tab bar and so has no CloseButton; over a level
  // it is the other way round.
  EXPECT_THAT(AwaitWindows(game_, {"PowerUpStore"}), AllOf(Offers("HomeTab"), Not(Offers("CloseButton"))));
  Back({"MainMenu"});

  game_.TapButton("DailyRewardButton");
  Back({"MainMenu"});
  // Nothing is left to close, so the key asks about quitting instead.
  Back({"MainMenu", "QuitGame"});
}

TEST_F(MenuJourney, TheStoreOverALevelHasACloseButtonAndNoBar) {
  game_.TapButton("PlayButton");
  test::LevelPlayer player(game_);
  player.WaitForBoard();
  EXPECT_THAT(game_.Look(), Not(Offers("HomeTab")));
  EXPECT_THAT(test::EventNames(game_), IsSupersetOf({"GameStart", "ClickPlayNowLevel", "StartLevel"}));

  game_.TapButton("CoinsButton");
  EXPECT_THAT(AwaitWindows(game_, {"InGame", "PowerUpStore"}),
              Not(AnyOf(Offers("HomeTab"), Offers("PauseButton"))));
  Back({"InGame"});
  game_.TapButton("CoinsButton");
  game_.TapButton("CloseButton");
  AwaitWindows(game_, {"InGame"});
  // The tile shows that the board takes taps again once the store has closed.
  player.TakeWorstTile();
  EXPECT_THAT(game_.Look().dock, SizeIs(1));

  // The bar comes back on "Home", and the store's tab still opens it.
  game_.TapButton("PauseButton");
  game_.TapButton("WorldButton");
  EXPECT_THAT(AwaitWindows(game_, {"MainMenu"}), Shows("Home"));
  game_.TapButton("StoreTab");
  AwaitWindows(game_, {"PowerUpStore"});
}

TEST_F(MenuJourney, SpanishShowsAtOnceAndLasts) {
  game_.TapButton("StoreTab");
  // The English words are read first, so that the Spanish ones further down prove a change without
  // a restart.
  EXPECT_THAT(game_.Look(), AllOf(Shows("20 free coins"), Shows("Super Pack")));
  game_.TapButton("SettingsTab");
  game_.TapButton("LanguageButton");
  game_.TapButton("Español");
  EXPECT_THAT(game_.Look(),
              AllOf(Shows("Ajustes"), Shows("Idioma"), Shows("Música"), Not(Shows("Settings"))));
  game_.TapButton("CloseButton");
  game_.TapButton("StoreTab");
  EXPECT_THAT(game_.Look(), AllOf(Shows("20 monedas gratis"), Shows("Superpack")));
  game_.TapButton("HomeTab");
  EXPECT_THAT(game_.Look(), Shows("Nivel 8"));

  Restart();
  EXPECT_THAT(game_.Look(), AllOf(Shows("Nivel 8"), Shows("Inicio")));
  game_.Wait(0.5);
  // The second launch counts as the second session, so the save was carried on and not begun anew.
  EXPECT_EQ(game_.Saved("User/GameSession"), "2");
}

TEST(MenuSwitches, MusicThatIsSwitchedOffStaysSilentAfterARestart) {
  const test::TemporaryFolder data;
  // Peak of one second of sound. The two seconds heard before it are thrown away, or the click of
  // the last button could pass for music.
  const auto loudness = [](test::Sandbox& game) {
    game.Wait(2);
    game.GetHost().Audio().Listen(2);  // Lets the last click ring out.
    return test::Peak(game.GetHost().Audio().Listen(1));
  };
  const auto toggleMusic = [](test::Sandbox& game) {
    game.TapButton("SettingsTab");
    game.TapButton("MusicButton");
  };
  // The first game runs and closes in another process, so the second can know of the switch only
  // through the data folder.
  test::InOwnProcess([&] {
    test::Sandbox game({.scene = "", .dataFolder = data.Path()});
    test::Boot(game, test::Regular());
    EXPECT_GT(loudness(game), 0.01F);
    toggleMusic(game);
    game.GetEngine().Close();
  });

  test::Sandbox game({.scene = "", .dataFolder = data.Path()});
  test::Boot(game);
  EXPECT_LT(loudness(game), 0.001F);
  // Switching the music back on shows that the silence came from the saved setting and not from a
  // game without sound.
  toggleMusic(game);
  EXPECT_GT(loudness(game), 0.01F);
}

}  // namespace
