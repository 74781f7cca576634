#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "pipkin/core/simple_callback.h"
#include "puzzle/data/background_data.h"
#include "puzzle/data/game_data.h"

namespace Pipkin {

class LevelData;
class MapBehavior;
class MusicSource;
class PreloadedLevelData;
class UIController;

/// The template's flow: from the map into a level, through its pages, and back. It starts the controllers on
/// its object and the pages as it is created, so it comes after the pages in its scene.
class GameController final : public engine::Component {
 public:
  static void Describe(engine::Type<GameController>& type);

  engine::Ref<GameData> data;
  engine::Ref<UIController> uiController;
  engine::Ref<MapBehavior> mapBehavior;
  engine::Ref<MusicSource> musicSource;

  static engine::Ref<GameData> Data() { return gameController_->data; }
  /// From a level's loading until it is won, lost or left.
  static bool IsGameActive() { return world_->isGameActive; }

  /// It waits for the main menu to close.
  static void LoadLevel(int index, SimpleCallback onLevelLoaded = {});
  static void LoadCustomLevel(engine::Ref<LevelData> levelData, engine::Ref<PreloadedLevelData> preloaded,
                              const BackgroundData& background, bool animateDock,
                              SimpleCallback onLevelLoaded = {});
  static void LoadNextLevel(SimpleCallback onLevelLoaded = {});
  static void ReplayLevel();
  static void ReturnToMenu();
  /// The game is active again from the next frame on.
  static void Revive();

  // The level controller's reports. They count only while the game is active.
  static void OnLevelCompleted();
  static void OnLevelFailed();

 private:
  void OnCreate() override;
  void OnStart() override;

  static void ShowMenu();
  static void BeginPlay();

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<GameController> gameController_;
  /// What it keeps of the world that runs.
  struct World {
    bool isGameActive = false;
  };
  static engine::PerWorld<World> world_;
};

inline engine::PerWorld<GameController::World> GameController::world_;

}  // namespace Pipkin
