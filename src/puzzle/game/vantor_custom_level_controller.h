#pragma once

#include <set>

#include "puzzle/level/level_controller_base.h"

namespace CustomManagers {

/// The game's level controller. A level's tile kinds come from its level range.
class VantorCustom_LevelController final : public LevelControllerBase {
 public:
  static engine::Ref<VantorCustom_LevelController> Instance() { return instance_; }

  /// After a single tile has gone to the dock; not for those that a hint sends.
  static inline engine::Event<> OnTileSubmited;

  /// Any index from 0 up has a level.
  void LoadLevelByChapter(int levelIndex, Pipkin::SimpleCallback onLevelLoaded);
  void UnloadLevel() override;

  bool IsGameActive() const override;
  /// As the level began.
  int TotalTilesCount() const { return totalTilesCount_; }
  /// The share of the tiles that has left the board, from 0 to 1.
  float GetPercentageMade() const;

 private:
  void OnCreate() override { instance_ = this; }

  engine::Ref<Pipkin::GameData> Settings() const override;
  void ResetPowerUps() override;
  void OnLevelStarting(int levelIndex) override;
  void OnBoardBuilt() override { totalTilesCount_ = static_cast<int>(BoardTiles().size()); }
  void OnElementSubmitted() override { OnTileSubmited.Invoke(); }
  void ReportWin() override;
  void ReportLoss() override;

  static inline engine::Ref<VantorCustom_LevelController> instance_;
  int totalTilesCount_ = 0;
  void OnDestroy() override;

  /// The pools outlast the scene and their tiles do not; a kind knows only its latest.
  std::set<std::string> tilePools_;
};

}  // namespace CustomManagers
