/*
 * Clears the preferences but for a few keys, whose texts are copied out before DeleteAll and
 * written back before the save is read again by Deserialize.
 */
#include "shell/boot/guards/save_guard.h"

#include "engine/preferences/preferences.h"
#include "foundation/save/save_manager.h"

void WipeSavedState() {
  using engine::Preferences;
  std::vector<std::string> keys = SaveManager::UnreadableKeys();
  keys.emplace_back("FetchablesRuntimeDataPath");
  std::map<std::string, std::string> spared;
  for (const std::string& key : keys) spared[key] = Preferences::GetString(key);

  Preferences::DeleteAll();
  for (const auto& [key, text] : spared) Preferences::SetString(key, text);
  SaveManager::Deserialize();
}
