/*
 * Holds the text by which game code asks for sounds. Each value is a catalogue name and must match
 * it in spelling, spaces and capitals, since an unknown name plays nothing.
 */
#pragma once

/// The catalogue names of the sound effects that the game's code plays.
struct SFXKeys {
  static constexpr const char* UIButton = "ui_button_1";
  static constexpr const char* LevelComplete = "level complete";
  static constexpr const char* LevelFailed = "level failed";
  static constexpr const char* TileClick = "tile click";
  static constexpr const char* TileClickBlocked = "tile click blocked";
  static constexpr const char* MergeSound = "merge sound";
  static constexpr const char* IceCrack = "ice crack";
  static constexpr const char* CrateCrack = "crate crack";
  static constexpr const char* RubberSound = "rubber quick";
  static constexpr const char* PowerUp = "power up";
  static constexpr const char* ZiriSuccess = "Yujuuuu Puff";
  static constexpr const char* ZiriFail = "Failiure Puff";
};

// Both keys hold the same text, so menu and game ask for the same catalogue entry.
struct MusicKeys {
  static constexpr const char* InGameMusic = "main_song";
  static constexpr const char* MainMenuMusic = "main_song";
};
