#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/number_parse.h"
#include "support/boot.h"
#include "support/level_player.h"
#include "support/welcome.h"

namespace {

using drive::View;
using testing::IsEmpty;

constexpr int kLevels = 100;
constexpr int kMissions = 12;
constexpr int kObjects = 44;
constexpr int kMostStepsBetweenLevels = 300;
constexpr int kMostTriesOfALevel = 20;

bool Shows(const View& view, std::string_view window) { return std::ranges::count(view.windows, window) > 0; }

const drive::ButtonView* Find(const View& view, std::string_view name) {
  const auto button = std::ranges::find(view.buttons, name, &drive::ButtonView::name);
  return button == view.buttons.end() ? nullptr : &*button;
}

bool ShowsBoard(const View& view) {
  return view.scene == "MainGame" && !view.tiles.empty() && !view.dialogue && view.popups.empty() &&
         view.windows == std::vector<std::string>{"InGame"};
}

/// The English lines of every story, as a player reads them.
std::set<std::string> StoryLines() {
  const auto texts =
      nlohmann::json::parse(std::ifstream(test::SourceFolder() / "content/text/Texts/stories.json"));
  std::set<std::string> lines;
  for (const auto& [key, languages] : texts["texts"].items())
    lines.insert(std::regex_replace(languages["en"].get<std::string>(), std::regex("<[^>]*>"), ""));
  return lines;
}

/// Plays every level in turn, spends the Stars as soon as they buy something, and reads every line of
/// dialogue, knowing only what a person sees.
class Person {
 public:
  explicit Person(test::Sandbox& game) : game_(game) {}

  /// Until the level with that number is reached.
  void PlayUntilLevel(int number) {
    for (int index = LevelIndex(), tries = 0; index + 1 < number; index = LevelIndex()) {
      ReachBoard();
      test::LevelPlayer player(game_);
      player.WaitForBoard();
      player.TryToWin();
      tries = LevelIndex() == index ? tries + 1 : 0;
      if (tries == kMostTriesOfALevel)
        throw std::runtime_error(fmt::format("level {} is never won", index + 1));
    }
  }

  int LevelIndex() { return Number("Chapters/CurrentLevelIndex"); }
  int Stars() { return Number("Currencies/Stars"); }

  std::set<std::string> objectsBought;
  std::set<std::string> missionsDone;
  std::set<std::string> linesRead;

 private:
  int Number(std::string_view variable) { return engine::ParseNumber<int>(game_.Saved(variable).value()); }

  /// Taps on until a board is there, and stays there.
  void ReachBoard() {
    for (int step = 0; !ShowsBoard(game_.Look()) || (Settle(), !ShowsBoard(game_.Look())); ++step) {
      if (step == kMostStepsBetweenLevels) throw std::runtime_error("stuck at " + game_.Do("look"));
      Step(game_.Look());
    }
  }

  /// One tap on the way to the next level, shopping on the way.
  void Step(const View& view) {
    Record();
    if (view.dialogue) {
      linesRead.insert(view.texts.begin(), view.texts.end());
      return Tap({270, 300});
    }
    if (!view.popups.empty()) return TapFirstOf(view, {"RemindMeLater", "Stay", "StayButton", "CloseButton"});
    if (Shows(view, "MainMenu")) return Shop(view);
    if (Shows(view, "Lose")) return TapFirstOf(view, {"PlayAgainButton"});
    if (Shows(view, "NotEnoughGems")) return TapFirstOf(view, {"CloseButton"});
    if (Find(view, "WorldButton") && Stars() > 0) return TapFirstOf(view, {"WorldButton"});
    TapFirstOf(view, {"Collect", "NextButton", "LeaveAd", "CloseButton", "PlayButton"});
  }

  /// Buys the cheapest offer that the Stars pay for, or else goes to play.
  void Shop(const View& view) {
    const drive::ButtonView* cheapest = nullptr;
    int lowest = 0;
    for (const auto& button : view.buttons) {
      // An owned offer shows a tick, which `look` does not tell.
      if (!button.name.starts_with("Offer") || owned_.contains(button.text)) continue;
      const int price = engine::ParseNumber<int>(button.text.substr(button.text.rfind(' ') + 1));
      if (!cheapest || price < lowest) std::tie(cheapest, lowest) = std::pair(&button, price);
    }
    if (cheapest && lowest <= Stars()) {
      owned_.insert(cheapest->text);
      return Tap({cheapest->x, cheapest->y});
    }
    if (Find(view, "ReturnButton") && !Find(view, "PlayButton")) {
      starsWhenLastInStore_ = Stars();
      return TapFirstOf(view, {"ReturnButton"});
    }
    if (Find(view, "MissionButton") && Stars() > 0 && Stars() != starsWhenLastInStore_)
      return TapFirstOf(view, {"MissionButton"});
    TapFirstOf(view, {"PlayButton"});
  }

  void TapFirstOf(const View& view, std::initializer_list<std::string_view> ways) {
    for (const std::string_view way : ways) {
      if (const auto* button = Find(view, way)) return Tap({button->x, button->y});
    }
    Settle();
  }

  void Tap(engine::Vec2 pixel) { game_.Tap(pixel), Settle(); }
  void Settle() { game_.Wait(0.4); }

  void Record() {
    for (const test::AnalyticsEvent& event : game_.Events()) {
      if (event.name == "BuyWorldObject") objectsBought.insert(event.params.at("worldobject_id"));
      if (event.name == "CompleteMission") missionsDone.insert(event.params.at("mission_id"));
    }
  }

  test::Sandbox& game_;
  /// What the player had when they last left the store for want of Stars.
  int starsWhenLastInStore_ = -1;
  std::set<std::string> owned_;
};

TEST(WholeGame, AFreshSavePlaysPastTheLastLevelBuysEverythingAndReadsEveryStory) {
  test::Sandbox game({.scene = ""});
  test::Boot(game);
  test::HearWelcome(game);
  Person player(game);
  player.PlayUntilLevel(kLevels + 3);

  EXPECT_EQ(player.objectsBought.size(), kObjects);
  EXPECT_EQ(player.missionsDone.size(), kMissions);
  for (const std::string& line : StoryLines()) EXPECT_TRUE(player.linesRead.contains(line)) << line;
  EXPECT_THAT(game.log.TakeErrors(), IsEmpty());
}

}  // namespace
