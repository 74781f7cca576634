#pragma once

#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"

namespace engine {

class Motion;

enum class LoopType { Restart, Yoyo };

/// A handle to a tween that `Tweens` has started. Dropping it does not stop the tween, and an empty handle
/// ignores every call. Set a tween up in the frame that starts it:
///
///     Tweens::Scale(GetTransform(), 1, 0.3F).SetEase(Ease::OutBack).OnComplete({this, &Window::OnShown});
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Motion> motion) : motion_(std::move(motion)) {}

  /// `Ease::OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  /// Waited once, before the first loop. The start value is read when it is over.
  Tween SetDelay(float seconds) const;
  /// With `LoopType::Yoyo`, there and back is two loops.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on real time, whatever the time scale.
  Tween SetUnscaled(bool unscaled = true) const;
  /// What `Tweens::Kill` finds it by, in place of the object that it animates.
  Tween SetTarget(Ref<Object> target) const;

  // Each replaces the callback that was set before.
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;

  /// False once it is complete or killed, or what it animates is gone.
  bool IsActive() const;
  /// Stops it where it is, without its completion.
  void Kill() const;

 protected:
  friend class Sequence;
  std::shared_ptr<Motion> motion_;
};

/// Tweens and calls on one time line, which plays, loops and is killed as a whole; see `Tweens::NewSequence`.
/// Its steps keep their own eases. It ends silently when it reaches a step whose object is gone.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// After all that is in the sequence so far. An endless tween counts as a single loop.
  Sequence Append(const Tween& tween) const;
  /// Beside the step that was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback<> callback) const;

 private:
  friend class Tweens;
  explicit Sequence(std::shared_ptr<Motion> timeline) : Tween(std::move(timeline)) {}
};

}  // namespace engine
