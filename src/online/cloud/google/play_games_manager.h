#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/host/application.h"
#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

/// The place of Google Play Games. The game is built without it: nobody is signed in, and nothing calls back.
class PlayGamesManager {
 public:
  static inline engine::Event<> OnPlayGamesSignInEvent;
  static inline engine::PerWorld<bool> IsInitialized;

  static std::string SaveSlot() {
    return engine::Application::GetSettings().Text("cloud.saveSlot", "PuddlewhiskSave");
  }

  static void InitPlayGames() { *IsInitialized = true; }
  static bool IsAuthenticated() { return false; }
  static void AuthenticatePlayGamesOnStart() {}
  static void AuthenticatePlayGames() {}
  static void LinkFirebase(engine::Ref<engine::Object> /*auth*/, const engine::Callback<bool>& /*onLink*/) {}
  static void ReadPlayGamesSave(const engine::Callback<const std::string&>& /*onSuccess*/,
                                const engine::Callback<>& /*onError*/) {}
  static void SaveDataToPlayGamesCloud(const std::string& /*json*/, const engine::Callback<>& /*onSuccess*/,
                                       const engine::Callback<>& /*onError*/) {}
  static void DeleteGameData() {}
};

class PlayGamesSetup : public engine::Component {};
