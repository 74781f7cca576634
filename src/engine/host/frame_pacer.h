#pragma once

namespace engine {

/// Decides when frames begin. Times are seconds on any steady clock.
class FramePacer {
 public:
  /// Both in frames a second; 0 or less for one that is not known or not set.
  void SetRates(double refreshRate, double targetRate);

  /// When to begin the next frame, given that one has ended at `now`. `synchronised` says that it waited for
  /// the display's refresh.
  double NextFrame(double now, bool synchronised);

 private:
  double period_ = 1.0 / 60;
  bool followsDisplay_ = true;
  double lastBegin_ = 0;
};

}  // namespace engine
