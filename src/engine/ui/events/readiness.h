#pragma once

#include <cstdint>
#include <limits>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_component.h"

namespace engine {

struct UiNode;

/// Whether a press on something does anything now, and so how a control there is drawn. The input, the
/// painter and the screen reader all ask it, so that looking ready and taking a press cannot part.
///
/// It takes in every hold of the UI on the way down from the top: the tap guards (what opened by itself and
/// may not have been seen, what lay beneath something that just closed), the tap covers over it, the canvas
/// groups that lock what they hold, and a control's own word (`interactable`, and a `PressCondition` beside
/// it). A walk over a canvas keeps one as it goes down (`Into`); `Of` gathers one for a single object. It
/// also answers for what the world's raycasters hit, as a canvas below every other; a game that takes taps in
/// the world by other means (the puzzle's board) keeps those holds in an answer of its own.
class Readiness {
 public:
  enum class State : std::uint8_t {
    /// A press is taken; it looks itself.
    Ready,
    /// Below a guard that holds what opened by itself: not drawn until presses go through, then it grows in.
    Unseen,
    /// Refused for a while, as in a locked group, beneath what just closed or a cover, or busy by its own
    /// word: drawn darker, and in its own colours from the frame on which it takes a press.
    Waiting,
    /// Refused until the game turns it on: in a look of its own, the disabled tint where `interactable` is
    /// off, and where a `PressCondition` says so, whatever look its owner gives it (the condition draws
    /// nothing).
    Off,
  };

  /// Of what lies above `object`, for a walk that starts there.
  static Readiness Above(const SceneObject& object);
  /// Of a press that begins on `object`.
  static Readiness Of(const SceneObject& object);

  /// Goes down onto `object`, whose components are `node`.
  void Into(const SceneObject& object, const UiNode& node);

  /// Of a press on the object last gone into: what the nearest control at or above it says, and the guards.
  State Now() const;
  bool TakesPress() const { return Now() == State::Ready; }

  /// The scale at which the object last gone into comes in: 0 for not at all while it is a control or a
  /// guard's sign that is unseen, and growing to 1 once presses go through.
  float ComingInScale() const;
  /// What its colours are multiplied by: darker on the outermost control that waits, 1 elsewhere.
  float Brightness() const;
  /// The canvas groups at and above the object last gone into, folded.
  const GroupEffect& Groups() const { return groups_; }
  /// What the nearest control at or above says of itself, with the groups above it, leaving out the guards
  /// and the covers: `Ready` where there is none.
  State OwnWord() const { return control_; }

  /// A moment from which presses go through: not yet, for as long as it stands.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  /// A moment from which presses go through: ever since.
  static constexpr double kAlways = -kNever;

 private:
  /// The real time from which the guards above let presses through.
  double readyAt_ = kAlways;
  const SceneObject* sign_ = nullptr;
  /// Whether it lies beneath what closed, while that holds presses, and opened before it closed.
  bool beneathTheClosing_ = false;
  /// Whether a `TapCover` lies over it.
  bool covered_ = false;
  GroupEffect groups_;
  /// What the nearest control at or above says of itself, the groups above it taken in.
  State control_ = State::Ready;
  /// Whether the object last gone into is a control or a guard's sign, which is not drawn while unseen and
  /// grows in once presses go through.
  bool growsIn_ = false;
  /// Whether a control above is drawn darker already.
  bool darkerAbove_ = false;
  bool darkerHere_ = false;
};

/// A control's own word on whether it takes a press now, beside `interactable`: a power-up's button, say,
/// waits while the board is dealt. Put it on the control's object, or on a click handler's that is no
/// control.
class PressCondition : public UiComponent {
 public:
  /// `Ready`, `Waiting` or `Off`.
  virtual Readiness::State PressState() const = 0;

 protected:
  PressCondition() : UiComponent(Role::Condition) {}
};

}  // namespace engine
