#pragma once

#include <limits>
#include <utility>

#include "engine/scene/component.h"

namespace engine {

/// Keeps taps from what the player cannot yet have seen. A press that begins where a guard holds does
/// nothing: no control on or below the guard's object is pressed or clicked (it may still drag), and the
/// press does not reach what lies beneath either. What opens by itself, under a finger that meant to tap
/// something else, holds while it opens and for `kSeeingSeconds` after it is whole; what the player asked for
/// does not hold. For `kClosingSeconds` after anything closes, no press does anything on what was beneath it
/// (what draws at or under its canvas, and the world), so that the tap that closed it and the quick one after
/// press nothing there; what opened as it closed, or since, is not beneath it. All of this runs on real time.
class TapGuard final : public Component {
 public:
  static void Describe(Type<TapGuard>&) {}

  static constexpr double kSeeingSeconds = 0.6;
  static constexpr double kClosingSeconds = 0.3;

  /// Marks `object` as new on screen and, unless the player's own tap or key is being answered, guards it
  /// until `Opened` is called for it.
  static void Opening(SceneObject& object);
  /// Now whole on screen: a guard that holds goes on holding for `kSeeingSeconds`.
  static void Opened(SceneObject& object);
  /// Lets go at once, as for something that has gone.
  static void Lift(SceneObject& object);
  /// For `kClosingSeconds`, no press does anything on what is now beneath `closing`.
  static void Closed(const SceneObject& closing);

  /// Whether a press that begins now on `hit` (none for nothing) does nothing.
  static bool Holds(const SceneObject* hit);

  /// While one lives, what opens was asked for by the player. The input and the back key hold one while they
  /// tell the game of the player's tap or key.
  class PlayerAction {
   public:
    PlayerAction() { ++depth_; }
    ~PlayerAction() { --depth_; }
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

    static bool IsAnswered() { return depth_ > 0; }

   private:
    static inline int depth_ = 0;
  };

 private:
  static constexpr double kOpening = std::numeric_limits<double>::infinity();

  bool HoldsNow() const;
  /// Where its top canvas stands in the drawing order; the world draws under every canvas.
  static std::pair<int, int> DrawnAt(const SceneObject& object);

  /// Real time until which it holds.
  double until_ = 0;
  double openedAt_ = -kOpening;
  // Of the last closing.
  static inline double closedAt_ = -kOpening;
  static inline std::pair<int, int> closedDrawnAt_;
};

}  // namespace engine
