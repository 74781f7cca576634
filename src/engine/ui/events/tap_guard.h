#pragma once

#include <limits>
#include <utility>

#include "engine/scene/per_world.h"
#include "engine/ui/events/player_action.h"
#include "engine/ui/events/readiness.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Keeps taps from what the player cannot yet have seen, and shows when they are taken again.
///
/// A press that begins where a guard holds does nothing: no control on or below the guard's object is pressed
/// or clicked (it may still drag), and the press does not reach what lies beneath either. What opens by
/// itself, under a finger that meant to tap something else, holds while it opens and for `kSeeingSeconds`
/// after it is whole. Meanwhile the controls below the guard's object, and its `sign`, are not drawn: they
/// come in on the frame from which they take presses, so that nothing looks ready that is not.
///
/// What the player asked for does not hold. Asking is decided when the player's tap or key is answered, and
/// goes with the request to what opens for it, however many frames later (`PlayerAction`).
///
/// For `kClosingSeconds` from the moment anything starts to close, whatever asked for it (the player's tap,
/// the back key or the game itself), no press does anything on what was beneath it (what draws at or under
/// its canvas, and the world), so that the tap that closed it and the quick one after press nothing there;
/// what opened as it closed, or since, is not beneath it. Meanwhile the controls beneath are drawn darker, as
/// not yet awake, and take their own look on the frame from which they take presses. One such hold runs at a
/// time, and it is of the world that runs. All of this runs on real time.
class TapGuard final : public UiComponent {
 public:
  static void Describe(Type<TapGuard>& type) { type.Field("sign", &TapGuard::sign); }

  TapGuard() : UiComponent(Role::Guard) {}

  static constexpr double kSeeingSeconds = 0.6;
  static constexpr double kClosingSeconds = 0.3;
  /// How long a control takes to grow to its size once it takes presses.
  static constexpr double kComingInSeconds = 0.2;

  /// What shows that it takes taps where no control of its own does, as the words "Tap to continue" on a
  /// card that any tap dismisses. It comes in with the controls.
  Ref<SceneObject> sign;

  /// Marks `object` as new on screen and, unless the player asked for it, guards it until `Opened` is called
  /// for it. What the game puts up by itself, such as an ad between levels, is never asked for.
  static TapGuard& Opening(SceneObject& object, bool asked = PlayerAction::IsAsking());
  /// Now whole on screen: a guard that holds goes on holding for `kSeeingSeconds`.
  static void Opened(SceneObject& object);
  /// Lets go at once, as for something that has gone.
  static void Lift(SceneObject& object);
  /// For `kClosingSeconds` from `closedAt`, the moment that `closing` began to close, no press does anything
  /// on what is now beneath it. A say dialog gives the tap that ended its last line.
  static void Closed(const SceneObject& closing, double closedAt);
  /// Closing now.
  static void Closed(const SceneObject& closing);

  /// The real time from which presses on what it guards go through: `Readiness::kNever` while it opens, and
  /// a moment in the past (or `Readiness::kAlways`) once it has let go.
  double ReadyAt() const { return readyAt_; }
  const SceneObject* Sign() const { return sign.Get(); }
  /// Whether it opened since the last closing began, and so is not beneath what closed.
  bool OpenedSinceTheClosing() const;
  /// Whether `object` lies beneath what closed last, while that holds presses: what draws at or under its
  /// canvas, and the world.
  static bool BeneathTheClosing(const SceneObject& object);
  /// Where the top canvas of `object` stands in the drawing order; the world draws under every canvas.
  static std::pair<int, int> DrawnAt(const SceneObject& object);

 private:
  /// The moment of what has not happened: before every other.
  static constexpr double kLongAgo = -std::numeric_limits<double>::infinity();

  /// The last close, while its hold may run.
  struct Closing {
    double at = kLongAgo;
    std::pair<int, int> drawnAt;
  };
  static bool Holds(const Closing& closing);

  double readyAt_ = Readiness::kAlways;
  double openedAt_ = kLongAgo;
  static PerWorld<Closing> lastClosing_;
};

}  // namespace engine
