#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/types/field_json.h"
#include "support/journey.h"

namespace test {

/// Opens the cheats popup by a push message, as the QA team can before the settings are in reach.
inline void PushOpenCheats(Journey& game) {
  const std::string bundle = R"({"Methods": [{"classGUID": "9D99A232-12D2-4E5C-B411-698E98A24CE7",
                                              "methodGUID": "C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4"}]})";
  std::filesystem::create_directories(game.DataFolder() / "services/push");
  std::ofstream(game.DataFolder() / "services/push/open.json")
      << R"({"data": {"cheats": )" << engine::ToJson(bundle) << "}}";
}

/// Replaces what the input field of that name holds.
inline void Fill(Player& game, std::string_view field, std::string_view text) {
  game.TapButton(field);
  game.Key(engine::Key::End);
  for (int erased = 0; erased < 12; ++erased) game.Key(engine::Key::Backspace);
  if (!text.empty()) game.Type(text);
}

/// The cheats popup must be open.
inline void OpenCheatsPage(Player& game, std::string_view page) {
  game.TapButton("PageChooser");
  game.Wait(0.2);
  const drive::View view = game.Look();
  const auto entry =
      std::ranges::find_if(view.buttons, [page](const auto& button) { return button.text == page; });
  if (entry == view.buttons.end())
    throw std::runtime_error("The cheats popup has no page " + std::string(page));
  game.Tap({entry->x, entry->y});
  game.Wait(0.2);
}

/// Taps the first row in view whose text begins so.
inline void TapRow(Player& game, std::string_view start) {
  const auto begins = [start](const drive::ButtonView& button) { return button.text.starts_with(start); };
  game.Wait(0.2);
  const drive::View view =
      game.WaitUntil([&](const drive::View& now) { return std::ranges::any_of(now.buttons, begins); }, 2);
  const auto row = std::ranges::find_if(view.buttons, begins);
  game.Tap({row->x, row->y});
  game.Wait(0.2);
}

}  // namespace test
