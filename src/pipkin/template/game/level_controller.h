#pragma once

#include "pipkin/template/map/map_linker.h"
#include "puzzle/level/level_controller_base.h"

namespace Pipkin {

/// The template's level controller. It is the one whose levels can run out of time.
class LevelController final : public LevelControllerBase, public MapLinker::IProgress {
 public:
  /// None before `Init`.
  static engine::Ref<LevelController> Instance() { return instance_; }

  /// Its scaler is the one on its own object.
  void Init() override;

  /// Such a level ends only through `CompleteCustomLevel`.
  void LoadCustomLevel(engine::Ref<LevelData> levelData, engine::Ref<PreloadedLevelData> preloaded,
                       const BackgroundData& background, bool animateDock,
                       SimpleCallback onLevelLoaded) override;
  void OnMatchCompleted() override;
  bool IsGameActive() const override;

  int ReachedLevel() const override { return MaxReachedLevelIndex(); }
  std::optional<int> LevelLimit() const override;

 private:
  void OnFrame() override { GetGameplayTimer().Update(); }

  engine::Ref<GameData> Settings() const override;
  void ResetPowerUps() override;
  void OnLevelStarting(int levelIndex) override;
  void ReportWin() override;
  void ReportLoss() override;

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<LevelController> instance_;
};

}  // namespace Pipkin
