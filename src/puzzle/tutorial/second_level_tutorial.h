#pragma once

#include "puzzle/tutorial/level_tutorial.h"

/// Teaches that upper tiles must be taken before those they cover. It ends with the third triple.
class SecondLevelTutorial final : public LevelTutorial {
 public:
  static constexpr int STEP_1_CLICK_FIRST_LAYER = 1;
  static constexpr int STEP_2_FINISH = 3;

  static void Describe(engine::Type<SecondLevelTutorial>& type);

  SecondLevelTutorial();

  static inline engine::Ref<SecondLevelTutorial> tutorialController;

  void Init() override;

 private:
  void OnBegun() override;
  void OnLevelLoaded() override;
  void OnElementAdded(engine::Ref<ISlotable> element) override;
  void OnMatchCombined() override;

  engine::Ref<Pipkin::LevelData> secondLevelData_;
  engine::Ref<Pipkin::PreloadedLevelData> secondPreloadedLevelData_;

  TileList upperLayerTiles_;
  int matchMade_ = 0;
};
