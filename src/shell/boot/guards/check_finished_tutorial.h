#pragma once

#include "shell/boot/guards/save_guard.h"

/// Starts the game afresh on every launch until the first tutorial is done. It runs after the version's
/// guard.
class CheckFinishedTutorial : public SaveGuard<CheckFinishedTutorial> {
 public:
  static bool MainTutorialHasFinished();

  void Initialize();
  void OnFinishGameVersionHandle();
  /// The wipe keeps the stored version.
  void CheckIfFinishedTutorial();
};
