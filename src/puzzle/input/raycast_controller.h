#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

class TileBehavior;
namespace engine {
class BoxCollider;
}

/// Hands a press to the nearest collider under the pointer, and keeps the board's holds: whether the board
/// takes a tap now, which `TileBehavior::TakesTap`, the one rule of a tap on a tile, asks for the tap itself
/// and for the driver's `tiles`. The board is drawn by the same answer: a tile looks free while it takes a
/// tap, but where something is up over the board, or its effect (ice, a crate) shows that it refuses.
///
/// The board is held for reasons (`Hold`), each set and lifted by its owner alone, so that lifting one
/// leaves the others as they were; a full tray holds it too, for as long as it is full. While a reason that
/// shows holds (a shuffle, a loss) or the tray is full, every tile is drawn as a covered one. A step is short
/// and leaves the board as in play (tiles flying back from the tray, the extra place coming in): a tap on a
/// tile that would take it is kept meanwhile, and given to that tile as the last step ends; a tap on one that
/// would not is refused at once.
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

  /// Why the board is held, by whom: each is lifted only by its owner, or by the next board's deal.
  enum class Hold : std::uint16_t {
    /// A board being dealt, until it has appeared (`LevelControllerBase::ShowBoard`).
    Deal = 1 << 0,
    /// The second lesson, from its start until it points at its first tile (`SecondLevelTutorial`).
    Lesson = 1 << 1,
    /// A tip over the level, until it closes (`PopUpTutorialButton`).
    Tip = 1 << 2,
    /// The pause window, until Resume (`VantorCustom_GameController`).
    Pause = 1 << 3,
    /// The power-ups' store opened over the level, until it closes (`VantorCustom_GameController`).
    Store = 1 << 4,
    /// A shuffle's tiles growing back (`PUShuffleBehavior`). In sight.
    Shuffle = 1 << 5,
    /// A loss, from its wait for the tray until a revive (`VantorCustom_GameController::Fail`). In sight.
    Loss = 1 << 6,
    /// A won level, until the next board (`LevelControllerBase::OnMatchCompleted`).
    Win = 1 << 7,
  };

  /// The short steps, which may overlap.
  enum class Step : std::uint8_t {
    /// Tiles flying back from the tray to their cells: Undo's, a revive's
    /// (`LevelControllerBase::ReturnTiles`).
    Return = 1,
    /// The extra place coming into the tray (`DockBase`).
    ExtraPlace = 2,
  };

  /// Whenever the last reason's hold is lifted; a full tray, say, may hold the board still.
  static inline engine::Event<> OnInputActivated;

  static State Now();
  static bool Holds(Hold why);

  /// Holds the board for that reason; a tap kept by a step is dropped.
  static void Disable(Hold why);
  /// Lifts that reason's hold, and no other. A board that no longer shows a hold takes its own colours at
  /// once.
  static void Enable(Hold why);
  static void BeginStep(Step step) { switch_->steps |= static_cast<std::uint8_t>(step); }
  /// Of a step that is not running, nothing.
  static void EndStep(Step step) { switch_->steps &= ~static_cast<std::uint8_t>(step); }
  /// For a board about to be dealt: the holds of the board before go, but for those that outlive it (a tip, a
  /// lesson), and so do its steps and kept taps; the deal holds the new one.
  static void NewBoard();

  /// For the level controller's first level: nothing holds and no step runs.
  void Init();

 private:
  void OnFrame() override;
  static void Take(State now);
  /// Draws the board held while a reason that shows holds or the tray is full, and in play otherwise.
  static void Redraw();
  static void Deliver(const engine::Ref<engine::BoxCollider>& collider);

  struct Switch {
    /// Of `Hold`s.
    std::uint16_t holds = 0;
    std::uint8_t steps = 0;
    /// Of the taps that a step keeps, in their order.
    std::vector<engine::Ref<engine::BoxCollider>> kept;
  };
  static engine::PerWorld<Switch> switch_;
};
