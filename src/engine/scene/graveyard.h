#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Objects that are to be destroyed, and the memory of those that have been. That memory lasts to the end of
/// the frame, when none of their code can be running.
class Graveyard {
 public:
  void Schedule(Ref<Object> target, double gameTime) { scheduled_.push_back({target, gameTime}); }
  /// Also destroys what those destroy steps ask to be destroyed without a delay.
  void DestroyDue();

  void Bury(std::unique_ptr<Object> remains) { buried_.push_back(std::move(remains)); }
  void FreeMemory();

 private:
  struct Scheduled {
    Ref<Object> target;
    double gameTime;
  };

  std::vector<Scheduled> scheduled_;
  std::vector<std::unique_ptr<Object>> buried_;
};

}  // namespace engine
