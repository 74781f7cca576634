#pragma once

#include <memory>

#include "engine/core/callback.h"

namespace engine {

struct Alarm;

/// A one-shot timer in real seconds, which needs no component and ignores the time scale. It calls back on
/// the main thread, at the start of a later frame. Destroying it stops it; it may outlive the engine.
class RealTimer {
 public:
  /// Starting a running timer begins its count afresh.
  void Start(double seconds, Callback<> callback);
  void Stop() { alarm_.reset(); }
  bool IsRunning() const;

  RealTimer() = default;
  RealTimer(RealTimer&&) = default;
  RealTimer& operator=(RealTimer&&) = default;

 private:
  std::shared_ptr<Alarm> alarm_;
};

}  // namespace engine
