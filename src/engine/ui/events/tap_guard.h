#pragma once

#include <utility>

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
/// For `kClosingSeconds` after the tap that closes anything, no press does anything on what was beneath it
/// (what draws at or under its canvas, and the world), so that the tap that closed it and the quick one after
/// press nothing there; what opened as it closed, or since, is not beneath it. Meanwhile the controls beneath
/// are drawn darker, as not yet awake, and take their own look on the frame from which they take presses.
/// All of this runs on real time.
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
  /// For `kClosingSeconds` from `tappedAt`, the moment of the tap that closed it, no press does anything on
  /// what is now beneath `closing`.
  static void Closed(const SceneObject& closing, double tappedAt);
  static void Closed(const SceneObject& closing);

  /// The real time from which presses on what it guards go through: `Readiness::kNever` while it opens, and
  /// a moment in the past (or `Readiness::kAlways`) once it has let go.
  double ReadyAt() const { return until_; }
  const SceneObject* Sign() const { return sign.Get(); }
  /// Whether it opened since the last closing began, and so is not beneath what closed.
  bool OpenedSinceTheClosing() const { return openedAt_ >= closedAt_; }
  /// Whether `object` lies beneath what closed last, while that holds presses: what draws at or under its
  /// canvas, and the world.
  static bool BeneathTheClosing(const SceneObject& object);
  /// Where the top canvas of `object` stands in the drawing order; the world draws under every canvas.
  static std::pair<int, int> DrawnAt(const SceneObject& object);

 private:
  static constexpr double kNever = Readiness::kNever;
  static constexpr double kAlways = Readiness::kAlways;

  /// Real time until which it holds.
  double until_ = kAlways;
  double openedAt_ = kAlways;
  // Of the last closing.
  static inline double closedAt_ = kAlways;
  static inline std::pair<int, int> closedDrawnAt_;
};

}  // namespace engine
