/*
 * An undo's settings and behaviour: `Activate` starts the board work and asks the level for the
 * tiles, and `OnTileReturned` ends that work.
 */
#pragma once

#include "puzzle/power_ups/pu_behavior.h"

class PUUndoSettings : public PUCustomSettings {
 public:
  static void Describe(engine::Type<PUUndoSettings>& type);

  int RevertElementsCount() const { return revertElementsCount_; }

 private:
  int revertElementsCount_ = 1;
};

/// Flies the tiles at the dock's right end back to their cells.
class PUUndoBehavior : public PUBehavior {
 public:
  void Init() override { customSettings_ = engine::Ref(Settings()).As<PUUndoSettings>(); }
  bool Activate() override;
  void ResetBehavior() override { SetIsBusy(false); }

 private:
  engine::Readiness::State OwnOffer() const override;
  void OnTileReturned();

  // Filled by `Init`, which must run before `Activate` reads the tile count.
  engine::Ref<PUUndoSettings> customSettings_;
};
