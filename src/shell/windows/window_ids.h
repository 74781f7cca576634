/*
 * Names window ids as constants, for lookups through `MenuController`.
 */
#pragma once

#include <string_view>

namespace VantorFramework {

/// The windows that code asks for. Buttons may name others.
struct WindowIDs {
  // Each text must equal the `_id` authored on its window, letter for letter and in the same case.
  // The dictionary compares them exactly, and a mismatch logs an error and yields no window.
  static constexpr std::string_view QUIT_GAME_WINDOW_ID = "QuitGame";
  static constexpr std::string_view PAUSE_GAME_WINDOW_ID = "Pause";
  static constexpr std::string_view WIN_GAME_WINDOW_ID = "Win";
  static constexpr std::string_view LOSE_GAME_WINDOW_ID = "Lose";
  static constexpr std::string_view INGAME_GAME_WINDOW_ID = "InGame";
  static constexpr std::string_view MAIN_MENU_WINDOW_ID = "MainMenu";
  static constexpr std::string_view POWER_UP_STORE_WINDOW_ID = "PowerUpStore";
  static constexpr std::string_view SETTINGS_WINDOW_ID = "Settings";
  static constexpr std::string_view PIGGY_BANK_WINDOW_ID = "PiggyBank";
  static constexpr std::string_view NOT_ENOUGH_GEMS_WINDOW_ID = "NotEnoughGems";
  static constexpr std::string_view NO_INTERNET_WINDOW_ID = "NoInternet";
};

}  // namespace VantorFramework
