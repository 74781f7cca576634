#pragma once

#include <vector>

#include "pipkin/core/simple_callback.h"
#include "puzzle/data/element_position.h"
#include "puzzle/data/tile_data.h"

class DockBase;
class LevelRepresentation;
class LevelScaler;
class TileBehavior;

using TileList = std::vector<engine::Ref<TileBehavior>>;

/// All that tiles, slots, taps and power-ups know of the level controller that runs them.
class ILevelController {
 public:
  /// From the dock's right end, as `ReturnTiles` takes them.
  static constexpr int kTilesReturnedByRevive = 3;
  /// What a revive puts back: three tiles, and every one beyond the dock's own places, which a quick player
  /// can fill while a triple leaves. That leaves room for three more.
  int TilesReturnedByRevive() const;

  /// The one that was initialised last; none before the first play.
  static engine::Ref<ILevelController> Current() { return current_; }

  virtual ~ILevelController() = default;

  /// Null between levels.
  virtual LevelRepresentation* GetLevelRepresentation() const = 0;
  virtual engine::Ref<DockBase> Dock() const = 0;
  virtual engine::Ref<LevelScaler> Scaler() const = 0;

  /// Whether a level is being played: not won, lost or paused.
  virtual bool IsGameActive() const = 0;
  /// From the end of the first level's spawn animation on.
  virtual bool IsLevelLoaded() const = 0;
  /// While a level loads, or a power-up works on the board.
  virtual bool IsBusy() const = 0;
  virtual void SetBusyState(bool busy) = 0;

  // A tile that has left the board already is skipped, and one for which the dock has no slot stays.
  virtual void SubmitElement(engine::Ref<TileBehavior> tile) = 0;
  virtual void SubmitElements(const TileList& tiles) = 0;
  /// Lets the effects on the board act on a tile that is being taken.
  virtual void OnTileSubmitted(engine::Ref<TileBehavior> tile) = 0;
  /// Flies up to `count` tiles from the dock's right end back to their cells, and calls back as each lands.
  /// With none to return it calls back once, and gives false.
  virtual bool ReturnTiles(int count, Pipkin::SimpleCallback callback) = 0;

  // The dock's reports.
  virtual void OnMatchCompleted() = 0;
  virtual void OnSlotsFilled() = 0;

  // Questions. Lists are in the board's order, and empty between levels.
  bool SubmitIsAllowed() const;
  /// Whether three tiles or more are uncovered.
  bool IsLevelCompletable() const;
  /// Those not yet taken; with `ignoreEffects`, only the plain ones.
  TileList GetActiveTiles(bool ignoreEffects) const;
  /// The uncovered ones, also when an effect holds them.
  TileList GetClickableTiles() const;
  /// At most `amount`, but one even when that is less.
  TileList GetTilesByType(const Pipkin::TileKind& kind, int amount) const;
  engine::Ref<TileBehavior> GetTile(Pipkin::ElementPosition position) const;
  TileList GetNeighbourTiles(Pipkin::ElementPosition position) const;
  bool HasNeighbourTiles(Pipkin::ElementPosition position) const {
    return !GetNeighbourTiles(position).empty();
  }

 protected:
  void MakeCurrent() { current_ = this; }
  /// A copy, so the board may change while it is walked.
  TileList BoardTiles() const;

 private:
  static inline engine::Ref<ILevelController> current_;
};
