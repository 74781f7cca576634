#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "pipkin/save/save_object.h"
#include "pipkin/tween/tween_case.h"
#include "puzzle/data/background_data.h"
#include "puzzle/level/i_level_controller.h"
#include "puzzle/tutorial/base_tutorial.h"

namespace Pipkin {
class LevelData;
class PreloadedLevelData;
}  // namespace Pipkin

class FirstLevelTutorial_Localization;
class ISlotable;
class TutorialCanvasController;

/// A tutorial's record in the file "save". The level tutorials keep their flags in the save store instead.
struct TutorialBaseSave : Pipkin::ISaveObject {
  static void Describe(engine::Type<TutorialBaseSave>& type);

  bool isActive = false;
  bool isFinished = false;
  int progress = 0;
};

/// A scripted level with hand-placed tiles, which follows the dock and ends with a saved flag and "Win".
class LevelTutorial : public BaseTutorial {
 public:
  static void Describe(engine::Type<LevelTutorial>& type);

  bool IsActive() const override { return isActive_; }
  bool IsFinished() const override { return saveData_ && saveData_->isFinished; }
  int Progress() const override { return progress_; }

  void Init() override;
  /// Ignored while it is active.
  void StartTutorial() override;
  void FinishTutorial() override;
  void Unload() override {}

  void OnSkipButtonClicked();

 protected:
  LevelTutorial(TutorialID id, const char* finishedKey);

  virtual void OnBegun() = 0;
  /// Taps are on by now.
  virtual void OnLevelLoaded() = 0;
  virtual void OnElementAdded(engine::Ref<ISlotable> element) = 0;
  virtual void OnMatchCombined() = 0;

  void LoadLevel(engine::Ref<Pipkin::LevelData> level, engine::Ref<Pipkin::PreloadedLevelData> tiles);
  /// A step that is missing leaves the texts as they were.
  void ShowTexts(int stepNumber, bool withTitle = true);
  /// A second from now, however long ago it was last called.
  void CompleteShortly();

  /// The three that a lesson is about: every other cell of a row.
  static TileList TilesToTeach(int row, int layer);
  static void PointAt(const TileBehavior& tile);

  int progress_ = 0;

 private:
  void Complete();
  static void SendStartLevelEvent();

  Pipkin::BackgroundData backgroundData_;
  engine::Color tileDisableColor_;
  engine::Ref<FirstLevelTutorial_Localization> tutorialLocalizationData_;

  const char* finishedKey_;
  bool isActive_ = false;
  std::shared_ptr<TutorialBaseSave> saveData_;
  engine::Ref<TutorialCanvasController> tutorialCanvasController_;
  Pipkin::TweenCasePtr completion_;
};
