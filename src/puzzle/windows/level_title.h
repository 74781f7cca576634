#pragma once

#include <string>
#include <string_view>

/// The localized text, with the number of the level that the player has come to in place of "{x}".
std::string LevelTitle(std::string_view key = "Level_Title");
