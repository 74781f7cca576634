#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kLevelKey = "Level_Title";

/// The localized text, with the number of the level that the player has come to in place of "{x}".
std::string LevelTitle(std::string_view key = kLevelKey);
