#pragma once

#include "engine/animation/tweens/tween.h"

namespace engine {

/// The clockwork behind a `Tween`: delay, loops and callbacks. By itself it only lets time pass.
class Motion {
 public:
  /// With a `subject`, it ends when that object is destroyed.
  explicit Motion(float seconds, ObjectId subject = {});
  virtual ~Motion() = default;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  /// A sequence has taken it over, and drives it from now on.
  bool nested = false;
  ObjectId target;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;

  ObjectId Subject() const { return subject_; }
  bool HasLostSubject() const { return subject_ != ObjectId{} && !Object::WithId(subject_); }
  bool IsComplete() const { return complete_; }
  bool IsActive() const { return !complete_ && !IsCutOff(); }
  void Kill() { killed_ = true; }

  /// With its delay and all its loops.
  double TotalSeconds() const { return delay + Span(); }

  void Advance(float seconds) { Seek(clock_ + seconds); }
  /// Shows the moment `time`, which may lie before the one shown last.
  void Seek(double time);

 protected:
  bool IsCutOff() const { return killed_ || HasLostSubject(); }

  /// Of one loop.
  double length_;

 private:
  /// Once, when the delay is first over.
  virtual void Begin() {}
  /// `progress` runs from 0 to 1 over one loop.
  virtual void Show(double /*progress*/) {}
  /// Goes back to before the first moment of a loop.
  virtual void Rewind() { Show(0); }

  double Span() const;
  void Start();
  void Unstart();
  void ShowPosition(bool atEnd);
  bool RunsBackwards() const { return loopType == LoopType::Yoyo && loop_ % 2 == 1; }

  ObjectId subject_;
  double clock_ = 0;
  int loop_ = 0;
  bool begun_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace engine
