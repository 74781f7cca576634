#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/system.h"

namespace engine {

struct Alarm {
  /// In the frame clock's unscaled time.
  double deadline;
  Callback<> callback;
  bool fired = false;
};

/// Fires the alarms that are due, earliest first. One that nobody keeps any more is forgotten.
class TimerSystem : public System {
 public:
  void Add(const std::shared_ptr<Alarm>& alarm);

 private:
  struct Entry {
    double deadline;
    std::weak_ptr<Alarm> alarm;
  };

  void BeginFrame() override;

  /// By rising deadline.
  std::vector<Entry> entries_;
};

}  // namespace engine
