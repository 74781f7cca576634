/*
 * Puts the current level's number into a localized text.
 */
#include "puzzle/windows/level_title.h"

#include "engine/core/strings.h"
#include "meta/chapters/chapters_manager.h"
#include "shell/localization/localization.h"

std::string LevelTitle(std::string_view key) {
  // Widened before the addition, so that it cannot overflow an int; index 4 gives 5.
  const auto number = std::int64_t{ChaptersManager::Instance->CurrentLevelIndex()} + 1;
  return engine::Replace(Lexiwell::Localization::Get(key), "{x}", std::to_string(number));
}
