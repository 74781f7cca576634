#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "puzzle/data/level_database.h"
#include "puzzle/level/gameplay_timer.h"
#include "puzzle/level/i_level_controller.h"

class BackgroundBehavior;
class LevelSpawnAnimation;
struct LevelSave;
namespace Pipkin {
class GameData;
class PreloadedLevelData;
}  // namespace Pipkin

/// Runs one level at a time: builds its board, moves tiles to the dock and back, and sees the win. A derived
/// class ties it to its own game controller, power-ups and sounds.
class LevelControllerBase : public engine::Component, public ILevelController {
 public:
  static void Describe(engine::Type<LevelControllerBase>& type);

  LevelControllerBase();
  ~LevelControllerBase() override;

  engine::Ref<Pipkin::LevelDatabase> database;
  engine::Ref<LevelSpawnAnimation> levelSpawnAnimation;
  engine::Ref<LevelScaler> levelScaler;
  /// Holds the board and the background.
  engine::Ref<engine::SceneObject> levelObject;
  engine::Ref<engine::SceneObject> layersParentObject;
  engine::Ref<DockBase> dock;

  /// Once, before anything else. It becomes `ILevelController::Current`.
  virtual void Init();

  // Each load calls back when the spawn animation has ended, with taps switched on.
  /// By the index that the player sees; past the last level, a random one.
  virtual void LoadLevel(int levelIndex, Pipkin::SimpleCallback onLevelLoaded);
  virtual void LoadCustomLevel(engine::Ref<Pipkin::LevelData> levelData,
                               engine::Ref<Pipkin::PreloadedLevelData> preloaded,
                               const Pipkin::BackgroundData& background, bool animateDock,
                               Pipkin::SimpleCallback onLevelLoaded);
  /// Without a template, the one that the player has come to.
  void LoadBackground(Pipkin::BackgroundData background = {});
  virtual void UnloadLevel();
  void CompleteCustomLevel();

  void SubmitElement(engine::Ref<TileBehavior> tile) override;
  void SubmitElements(const TileList& tiles) override;
  void OnTileSubmitted(engine::Ref<TileBehavior> tile) override;
  bool ReturnTiles(int count, Pipkin::SimpleCallback callback) override;
  void RevertElement(engine::Ref<TileBehavior> tile) { RevertElements({tile}); }
  void RevertElements(const TileList& tiles);
  /// Puts a new tile of one of the database's kinds straight into the dock.
  engine::Ref<TileBehavior> SpawnDockTile(int tileID);
  void Revive();

  /// Wins the level once nothing is left of it. That waits for an active game, so ask again on resuming.
  void OnMatchCompleted() override;
  void OnSlotsFilled() override;
  void OnTimerFinished() {
    if (IsGameActive()) ReportLoss();
  }

  LevelRepresentation* GetLevelRepresentation() const override { return levelRepresentation_.get(); }
  engine::Ref<DockBase> Dock() const override { return dock; }
  engine::Ref<LevelScaler> Scaler() const override { return levelScaler; }
  bool IsLevelLoaded() const override { return isLevelLoaded_; }
  bool IsBusy() const override { return isBusy_; }
  void SetBusyState(bool busy) override { isBusy_ = busy; }

  engine::Ref<Pipkin::LevelData> Level() const { return level_; }
  engine::Ref<Pipkin::LevelDatabase> Database() const { return database; }
  engine::Ref<engine::SceneObject> LevelObject() const { return levelObject; }
  engine::Ref<BackgroundBehavior> Background() const { return background_; }
  GameplayTimer& GetGameplayTimer() { return gameplayTimer_; }
  bool IsCustomLevel() const { return isCustomLevel_; }
  /// Those in the air between the dock and their cells.
  const TileList& ReturningTiles() const { return returningTiles_; }
  /// The prototype, or none.
  engine::Ref<TileEffect> GetTileEffect(Pipkin::TileEffectType type) const;
  engine::Vec2Int EvenLayerSize() const { return level_->EvenLayerSize(); }
  engine::Vec2Int OddLayerSize() const { return level_->OddLayerSize(); }
  bool IsEvenLayerBigger() const { return level_->IsEvenLayerBigger(); }

  int MaxReachedLevelIndex() const;
  int DisplayedLevelIndex() const;
  void ClampMaxReachedLevel();
  /// A quarter of the level's coins, unless it has just been won for the first time.
  int GetCurrentLevelReward() const;
  int CurrentReward() const { return GetCurrentLevelReward(); }

 protected:
  void OnDestroy() override;

  /// -1 for a custom level.
  int LoadedLevelIndex() const { return loadedLevelIndex_; }
  /// Unloads what is there, and lays out the field for the level.
  void BeginLevel(int levelIndex, engine::Ref<Pipkin::LevelData> level);
  /// Deals the begun level from kinds that have their pools, and shows it.
  void DealLevel(const std::vector<Pipkin::TileKind>& kinds, Pipkin::SimpleCallback onLevelLoaded);

 private:
  virtual engine::Ref<Pipkin::GameData> Settings() const = 0;
  virtual void ResetPowerUps() = 0;
  /// Before the board is built; not for a custom level.
  virtual void OnLevelStarting(int levelIndex) = 0;
  virtual void OnBoardBuilt() {}
  /// After a single tile has gone to the dock.
  virtual void OnElementSubmitted() {}
  virtual void ReportWin() = 0;
  virtual void ReportLoss() = 0;

  void OnLateFrame() override;

  void LinkEffects();
  int ChooseRealLevel(int levelIndex);
  void PrepareField(int levelIndex, engine::Ref<Pipkin::LevelData> level);
  void FitField();
  void ShowBoard(Pipkin::SimpleCallback onLevelLoaded);
  bool Take(engine::Ref<TileBehavior> tile);
  void FreeDeadEnd();
  void RecordWin();

  std::unique_ptr<LevelRepresentation> levelRepresentation_;
  engine::Ref<Pipkin::LevelData> level_;
  std::shared_ptr<LevelSave> levelSave_;
  std::map<Pipkin::TileEffectType, engine::Ref<TileEffect>> effectsLink_;
  engine::Ref<BackgroundBehavior> background_;
  GameplayTimer gameplayTimer_;
  TileList returningTiles_;
  int loadedLevelIndex_ = 0;
  bool isLevelLoaded_ = false;
  bool isCustomLevel_ = false;
  bool isBusy_ = false;
  bool isWon_ = false;
  bool firstTimeCompletedLevel_ = false;
};
