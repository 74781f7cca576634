#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

class TileBehavior;
namespace engine {
class BoxCollider;
}

/// Hands a press to the nearest collider under the pointer, and is the one answer to whether the board takes
/// a tap: the tap itself, the tiles' look and the driver's `tiles` ask it alike, so that a tile that looks
/// free is one whose tap is taken.
///
/// The board is held in two ways. A hold keeps it still for as long as it lasts: behind what is up (a
/// window, a tip, a lesson's dialogue) or, with nothing over it, in sight (a full tray, a loss waiting for
/// it, a shuffle), where its tiles are drawn as covered ones. A step is short and leaves the board as in play
/// (Undo's flight, the extra place coming in): a tap on a tile meanwhile is kept, and given to that tile as
/// the step ends.
class RaycastController : public engine::Component {
 public:
  enum class State : std::uint8_t {
    /// A tap is taken in its frame.
    Ready,
    /// A tap is kept, and taken once no step runs.
    Stepping,
    /// A tap does nothing.
    Held,
  };
  /// The short steps, which may overlap.
  enum class Step : std::uint8_t { Undo = 1, ExtraPlace = 2 };

  /// Whenever taps are switched on.
  static inline engine::Event<> OnInputActivated;

  static State Now();
  /// Whether a tap on the tile is taken now, or as the step that runs ends.
  static bool TakesTap(const TileBehavior& tile);

  /// Lifts the hold. A board held in sight takes its own colours at once.
  static void Enable();
  /// Holds the board behind what is up, and drops the taps kept.
  static void Disable();
  /// Holds the board with nothing over it: from now until `Enable`, each of its tiles is drawn as a covered
  /// one, so that none looks free.
  static void HoldInSight();
  static void BeginStep(Step step) { switch_->steps |= static_cast<std::uint8_t>(step); }
  /// Of a step that is not running, nothing.
  static void EndStep(Step step) { switch_->steps &= ~static_cast<std::uint8_t>(step); }

  /// For its level: the board takes taps, and no step runs.
  void Init();

 private:
  void OnFrame() override;
  static void Take(State now);
  static void ShowAFullTray();
  static void Deliver(const engine::Ref<engine::BoxCollider>& collider);

  struct Switch {
    bool isActive = false;
    std::uint8_t steps = 0;
    /// Of the taps that a step keeps, in their order.
    std::vector<engine::Ref<engine::BoxCollider>> kept;
  };
  /// Of the board that plays, which each level starts afresh (`Init`).
  static engine::PerWorld<Switch> switch_;
};
