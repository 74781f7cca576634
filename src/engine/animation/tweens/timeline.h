/*
 * Plays other motions at fixed offsets within one loop of its own, whose length grows as they are
 * added.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tweens/motion.h"

namespace engine {

/// The motion behind a `Sequence`.
class Timeline final : public Motion {
 public:
  explicit Timeline(ObjectId owner) : Motion(0, owner) {}

  void Append(std::shared_ptr<Motion> motion) { Add(length_, std::move(motion)); }
  // After appending 2 seconds and then 1, a joined motion starts at 2, beside the last one.
  void Join(std::shared_ptr<Motion> motion) { Add(steps_.empty() ? 0 : steps_.back().at, std::move(motion)); }

 private:
  struct Step {
    double at;
    std::shared_ptr<Motion> motion;
  };

  void Show(double progress) override { ShowMoment(progress * length_); }
  // A moment before 0 takes even a step at offset 0 back to before its start.
  void Rewind() override { ShowMoment(-1); }
  void Add(double at, std::shared_ptr<Motion> motion);
  void ShowMoment(double time);

  std::vector<Step> steps_;
  double shown_ = -1;
};

}  // namespace engine
