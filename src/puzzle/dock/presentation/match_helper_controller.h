#pragma once

#include "engine/animation/tweens/tween.h"
#include "engine/scene/component.h"
#include "puzzle/data/tile_data.h"

class ISlotable;
class TileBehavior;

/// Some time after a pair has formed in the dock, wiggles a tile that would complete it. It helps at most
/// once between triples.
class MatchHelperController : public engine::Component {
 public:
  static void Describe(engine::Type<MatchHelperController>& type);

  float WaitTimeToHelp = 5;
  /// Seconds for each of the wiggle's four turns.
  float TimeRotatingTile = 0.2F;
  float AngleRotatingTile = 10;
  /// Seconds between wiggles.
  float IntervalForTile = 0.5F;

 private:
  void OnStart() override;
  void OnMatchHelpFound(engine::Ref<ISlotable> element);
  void Help(const Pipkin::TileKind& kind);
  void Wiggle();
  void RemoveHelp();

  engine::Ref<TileBehavior> tileToHelp_;
  engine::RoutineHandle waiting_;
  engine::Sequence helpEffectSequence_;
  bool hasStartedHelp_ = false;
};
