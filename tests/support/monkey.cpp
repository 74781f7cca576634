#include "support/monkey.h"

#include <cstdlib>

#include <fmt/ranges.h>

#include "engine/core/number_parse.h"
#include "support/level_player.h"

namespace test {
namespace {

using drive::View;

constexpr std::size_t kCommandsKept = 60;
constexpr int kMostStepsToLevel = 200;
/// Opting out of the sale of data ends with closing the game.
constexpr std::string_view kOptOut = "Opt Out";

constexpr const char* kBalances[] = {
    "Currencies/Coins", "Currencies/Gems", "Currencies/Stars",   "PowerUps/Undo",
    "PowerUps/Shuffle", "PowerUps/Hint",   "PowerUps/ExtraSlot", "Chapters/PiggyBankCoinsToGive"};

/// How the lines begin that the game logs as errors when a player backs out, is offline, or asks for a level
/// again before the next interstitial has loaded.
constexpr std::string_view kOrdinaryErrors[] = {
    "DEBUG MODE IS SET TO", "Purchase failed: ", "Ad not completed: ", "LevelPlayOnInitFailed",
    "Interstitial is capped: "};

/// The buttons that lead towards a level, the most direct first.
constexpr std::string_view kWayToLevel[] = {
    "StayButton", "RemindMeLater", "CancelPurchase",  "Stay",        "Collect", "LeaveAd",     "ResumeButton",
    "NextButton", "PlayButton",    "PlayAgainButton", "CloseButton", "HomeTab", "ReturnButton"};

int FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  return text ? engine::ParseNumber<int>(text) : 1;
}

std::string TopOf(const View& view) {
  if (!view.popups.empty()) return view.popups.back();
  if (view.dialogue) return "dialogue";
  return view.windows.empty() ? view.scene : view.windows.back();
}

bool AsksToQuit(const View& view) {
  if (std::ranges::count(view.buttons, kOptOut, &drive::ButtonView::name) > 0) return true;
  return std::ranges::count(view.windows, "QuitGame") + std::ranges::count(view.popups, "AppExitPopup") > 0;
}

bool ShowsBoard(const View& view) { return TopOf(view) == "InGame" && !view.tiles.empty(); }

}  // namespace

int SoakFactor() { return FromEnvironment("PUDDLEWHISK_SOAK"); }
int SoakSeed() { return FromEnvironment("PUDDLEWHISK_SEED"); }

std::string Monkey::Send(const std::string& line) {
  if (line != "look" && !line.starts_with("saved")) {
    inputs_ += !line.starts_with("wait");
    lastCommands_.push_back(line);
    while (lastCommands_.size() > kCommandsKept) lastCommands_.pop_front();
  }
  try {
    return game_.Send(line);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}\nAfter: {}", error.what(), fmt::join(lastCommands_, "; ")));
  }
}

void Monkey::Play(int inputs) {
  for (const int end = inputs_ + inputs; inputs_ < end;) {
    const View view = Look();
    ++visits_[TopOf(view)];
    lastCommands_.push_back("[" + TopOf(view) + "]");
    Act(view);
    Hesitate();
    Check();
  }
}

void Monkey::Act(const View& view) {
  if (Chance(5)) return ActAsDevice();
  if (AsksToQuit(view)) return Decline(view);
  if (Chance(TopOf(view) == "PowerUpStore" ? 25 : 6)) return Key(engine::Key::Escape);
  if (ShowsBoard(view) && Chance(60)) return Chance(40) ? PlayWell() : TapAnyTile(view);
  if (!view.buttons.empty() && Chance(65)) return TapRareButton(view);
  if (Chance(60)) return Tap(AnyPixel());
  if (Chance(15)) return Wheel(random_.Range(-5.0F, 5.0F));
  const engine::Vec2 from = AnyPixel();
  Drag(from, AnyPixel(), random_.Range(0.0F, 0.3F));
}

// The question about opting out is the device's own dialog, which may stand over a popup of the game.
void Monkey::Decline(const View& view) {
  const auto other = std::ranges::find_if(view.buttons, [](auto& button) { return button.name != kOptOut; });
  const bool asksToOptOut = std::ranges::count(view.buttons, kOptOut, &drive::ButtonView::name) > 0;
  if (!asksToOptOut || other == view.buttons.end()) return Key(engine::Key::Escape);
  Tap({other->x, other->y});
}

void Monkey::ActAsDevice() {
  constexpr const char* kJumps[] = {"+60", "+7200", "+90000", "+3000000", "-60", "-90000"};
  if (Chance(40)) {
    Do(Chance(35) ? "network off" : "network on");
    return;
  }
  const bool leaves = Chance(60);
  if (leaves) Do("pause");
  if (!leaves || Chance(50)) Do(fmt::format("clock {}", AnyOf(kJumps)));
  if (!leaves) return;
  Wait(random_.Range(0, 20));
  Do("resume");
}

// The less tapped of two, so that a screen's only way on is not drowned by a list.
void Monkey::TapRareButton(const View& view) {
  const auto& first = AnyOf(view.buttons);
  const auto& second = AnyOf(view.buttons);
  const auto& button = buttonTaps_[first.name] <= buttonTaps_[second.name] ? first : second;
  ++buttonTaps_[button.name];
  Tap({button.x, button.y});
  lastCommands_.back() += " (" + button.name + ")";
  if (Chance(15) && !AsksToQuit(Look())) Tap({button.x, button.y});
}

void Monkey::TapAnyTile(const View& view) {
  auto tiles = view.tiles;
  if (std::ranges::any_of(tiles, &drive::TileView::free))
    std::erase_if(tiles, [](auto& tile) { return !tile.free; });
  const drive::TileView& tile = AnyOf(tiles);
  Tap({tile.x, tile.y});
}

// Chance alone never wins a level. The last tile is left to it, so that other inputs meet the win.
void Monkey::PlayWell() {
  for (int taps = random_.Range(1, 25); taps > 0; --taps) {
    const View view = Look();
    if (!ShowsBoard(view) || view.tiles.size() == 1) return;
    LevelPlayer(*this).TakeBestTile();
    if (Look().tiles.size() == view.tiles.size()) return;
  }
}

// Most faults lie in an input that comes while the last one is still being answered.
void Monkey::Hesitate() {
  if (Chance(45)) return;
  Wait(random_.Range(0.0F, Chance(88) ? 0.5F : 3.0F));
}

void Monkey::ReturnToLevel() {
  Do("network on");
  for (int step = 0; step < kMostStepsToLevel; ++step) {
    if (const View view = Look(); ShowsBoard(view) && TakesTile(view)) return Check();
    HeadForLevel(Look());
    Wait(0.4);
  }
  Fail("There is no way back to a level");
}

bool Monkey::TakesTile(const View& view) {
  TapAnyTile(view);
  Wait(0.1);
  const View after = Look();
  return ShowsBoard(after) && after.tiles.size() < view.tiles.size();
}

void Monkey::HeadForLevel(const View& view) {
  if (AsksToQuit(view)) return Decline(view);
  for (const std::string_view name : kWayToLevel) {
    const auto button = std::ranges::find(view.buttons, name, &drive::ButtonView::name);
    if (button != view.buttons.end()) return Tap({button->x, button->y});
  }
  if (view.dialogue) return Tap({270, 300});
  // A board must answer as it is: starting it again would hide that it had frozen.
  const bool hasPauseButton = std::ranges::count(view.buttons, "PauseButton", &drive::ButtonView::name) > 0;
  if (!view.buttons.empty() && !hasPauseButton) TapRareButton(view);
}

void Monkey::CheckLog() {
  for (const std::string& error : log_.TakeErrors()) {
    const auto begins = [&](std::string_view start) { return error.starts_with(start); };
    if (std::ranges::none_of(kOrdinaryErrors, begins)) Fail("The game logged: " + error);
  }
}

void Monkey::Check() {
  CheckLog();
  for (const char* balance : kBalances) {
    if (Saved(balance).value().starts_with('-')) Fail(fmt::format("{} is negative", balance));
  }
}

void Monkey::Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}\nInput {}, after: {}\nIt sees {}", what, inputs_,
                                       fmt::join(lastCommands_, "; "), Do("look")));
}

}  // namespace test
