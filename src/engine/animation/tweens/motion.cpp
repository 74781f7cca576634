/*
 * Moves a motion to any moment of its clock, forwards or back, and makes its callbacks in order:
 * start, update, complete. Going back before the delay undoes the start, so the callbacks can come
 * again.
 */
#include "engine/animation/tweens/motion.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/time.h"

namespace engine {

Motion::Motion(float seconds, ObjectId subject)
    : target(subject), length_(std::max(seconds, 0.0F)), subject_(subject) {}

double Motion::Span() const {
  return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : length_ * loops;
}

// Every callback may kill this motion or destroy its subject, hence the checks in between.
void Motion::Seek(double time) {
  clock_ = time;
  const bool atEnd = Time::Reached(time, TotalSeconds());
  if (IsCutOff() || (complete_ && atEnd)) return;
  if (!Time::Reached(time, delay)) return Unstart();
  complete_ = false;
  if (!started_) Start();
  if (!IsCutOff()) ShowPosition(atEnd);
  if (!IsCutOff()) onUpdate();
  if (IsCutOff() || !atEnd) return;
  complete_ = true;
  onComplete();
}

void Motion::Start() {
  started_ = true;
  onStart();
  // Unlike started_, begun_ is never cleared: a motion that starts again calls onStart again but
  // not Begin.
  if (!IsCutOff() && !std::exchange(begun_, true)) Begin();
}

void Motion::Unstart() {
  if (!started_) return;
  started_ = complete_ = false;
  loop_ = 0;
  Rewind();
}

void Motion::ShowPosition(bool atEnd) {
  // With a delay of 1, a length of 2 and 3 loops, clock 6 gives 2.5 loops done: loop 2, progress
  // 0.5. At the end it is loop 2 with progress 1, not a fourth loop at 0.
  const double loopsDone = atEnd ? loops : length_ > 0 ? std::max(clock_ - delay, 0.0) / length_ : 0;
  const int loop = atEnd ? loops - 1 : static_cast<int>(loopsDone);
  while (loop_ < loop && !IsCutOff()) {
    Show(RunsBackwards() ? 0 : 1);
    if (loopType == LoopType::Restart && !IsCutOff()) Rewind();
    ++loop_;
  }
  loop_ = loop;
  const double progress = loopsDone - loop;
  if (!IsCutOff()) Show(RunsBackwards() ? 1 - progress : progress);
}

}  // namespace engine
