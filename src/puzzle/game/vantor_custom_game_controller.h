#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "pipkin/core/simple_callback.h"
#include "puzzle/data/background_data.h"
#include "puzzle/game/ad_gate.h"

namespace Pipkin {
class GameData;
class LevelData;
class PreloadedLevelData;
}  // namespace Pipkin

namespace CustomManagers {

/// The flow around the puzzle: from the menu into a level, through its windows, and on to the next.
/// The level, power-up, tutorial, particle and floating-text controllers are on its object.
class VantorCustom_GameController final : public engine::Component {
 public:
  static constexpr const char* UserKey = "User";
  static constexpr const char* GameFinishedKey = "GameFinished";

  static void Describe(engine::Type<VantorCustom_GameController>& type);
  static engine::Ref<VantorCustom_GameController> Instance() { return gameController_; }

  /// For tutorial levels too, once "InGame" is shown.
  static inline engine::Event<> OnLevelStartEvent;
  /// Once for each won level, before "Win" is shown.
  static inline engine::Event<> OnLevelCompletedEvent;
  static inline engine::Event<> OnLevelFailedEvent;
  static inline engine::Event<> OnReviveEvent;
  static inline engine::Event<> OnFurniTutorialStart;

  engine::Ref<Pipkin::GameData> data;
  // Carried for scenes that also hold the template's game; this controller does not use them.
  engine::Ref<engine::Component> uiController;
  engine::Ref<engine::Component> mapBehavior;
  engine::Ref<engine::Component> musicSource;
  bool UsePowerUps = false;

  static engine::Ref<Pipkin::GameData> Data() { return gameController_->data; }
  /// From a level's start until it is won, lost, paused or left.
  static bool IsGameActive() { return *isGameActive_; }
  static bool IsStoreOpenInGame() { return *isStoreOpenInGame_; }
  /// Level analytics are sent only while this is false.
  static bool HasFinishedGameFirstTime();
  static void SetHasFinishedGameFirstTime(bool finished);
  /// Logs `logPrefix` and the current level's id, and sends the event with that id, unless the game is
  /// finished.
  static void SendLevelEvent(std::string_view name, std::string_view logPrefix);

  /// Uncovers the screen, and starts the level that the player has come to.
  void PlayCurrentLevel();
  /// While a tutorial level is unfinished it starts that instead, and never calls back.
  static void LoadChapterLevel(int index, Pipkin::SimpleCallback onLevelLoaded);
  static void LoadCustomLevel(engine::Ref<Pipkin::LevelData> levelData,
                              engine::Ref<Pipkin::PreloadedLevelData> preloaded,
                              const Pipkin::BackgroundData& background, bool animateDock,
                              Pipkin::SimpleCallback onLevelLoaded);
  static void LoadLevel(int index, Pipkin::SimpleCallback onLevelLoaded);
  static void LoadNextLevel(Pipkin::SimpleCallback onLevelLoaded);

  // The level controller's reports.
  static void OnLevelCompleted();
  static void OnLevelFailed();

  // Each first needs a connection, and may show an ad; a later request replaces one that still waits. When
  // nothing comes of it, `onRefused` must give the player the choices back. "NoInternet" is then shown over
  // those.
  static void PlayNextLevel(Pipkin::SimpleCallback onRefused = {});
  static void ReplayLevel(Pipkin::SimpleCallback onRefused = {});
  static void Revive(Pipkin::SimpleCallback onRefused = {});
  /// Whether one of those three has yet to go ahead or be refused, as while its ad shows.
  static bool IsGating() {
    return gameController_ && gameController_->gate_ && gameController_->gate_->IsPending();
  }

  static void PauseGame();
  /// A win that fell meanwhile is reported now.
  static void ResumeGame(bool isFromPause);
  static void OpenStore(bool InGame);
  static void ReturnToMenu(bool isTutorial);

 private:
  void OnCreate() override { gameController_ = this; }
  void OnStart() override;

  void InitSubControllers();
  engine::Routine Play();
  engine::Routine Fail();
  static void Gate(AdGate::Ad ad, const char* placement, Pipkin::SimpleCallback action,
                   Pipkin::SimpleCallback onRefused);
  static void LoadCurrentLevel();
  static void Replay();
  static void ReviveMethod();
  static void Reactivate();

  // A `Ref` reads as none once its world has gone.
  static inline engine::Ref<VantorCustom_GameController> gameController_;
  static inline engine::PerWorld<bool> isGameActive_;
  static inline engine::PerWorld<bool> isStoreOpenInGame_;
  /// From a loss until its window shows.
  static inline engine::PerWorld<bool> isLosing_;
  std::unique_ptr<AdGate> gate_;
  bool hasLoadedInit_ = false;
};

}  // namespace CustomManagers
