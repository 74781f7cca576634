#pragma once

#include "puzzle/tutorial/level_tutorial.h"

namespace Flowkit {
class Flowchart;
}

/// Opens with the welcome dialogue, then teaches taking tiles by pointing at the three cheeses.
class FirstLevelTutorial final : public LevelTutorial {
 public:
  static constexpr int STEP1_PICK_TILES = 0;
  static constexpr int STEP_2_FINISH = 1;

  static void Describe(engine::Type<FirstLevelTutorial>& type);

  FirstLevelTutorial();

  static inline engine::Ref<FirstLevelTutorial> tutorialController;

  void Init() override;
  /// The welcome dialogue must call it as it ends: the level is loaded only then.
  void ContinueTutorialAfterDialogue();

 private:
  void OnBegun() override;
  void OnLevelLoaded() override;
  void OnElementAdded(engine::Ref<ISlotable> element) override;
  void OnMatchCombined() override;

  void ReportTap();
  void PointAtNextCheese();

  engine::Ref<Pipkin::LevelData> firstLevelData_;
  engine::Ref<Pipkin::PreloadedLevelData> firstPreloadedLevelData_;

  engine::Ref<Flowkit::Flowchart> firstTutorialDialogueFlowchart_;
  int currentTileClicked_ = 0;
  TileList cheeseTiles_;
  engine::Ref<TileBehavior> pointerTile_;
};
