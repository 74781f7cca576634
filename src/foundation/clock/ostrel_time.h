#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/per_world.h"

/// What `OstrelTime` keeps of the world that runs.
struct OstrelClock {
  bool simulatedTime = false;
  engine::DateTime simulatedOstrelTime;
  /// The network time, run on by frames once fetched.
  engine::DateTime cachedTime;
  bool isInitialized = false;
  float tryInitTimer = 0;
  int failNum = 0;
};

/// The time source under the game clock: a simulated time, else a network time once one has been fetched,
/// else the device's local time. The servers are the settings "time.ntpServer" and "time.secondServer".
class OstrelTime {
 public:
  static engine::DateTime Now() {
    return clock_->simulatedTime ? clock_->simulatedOstrelTime : CurrentTime();
  }
  /// Ignores the simulated time.
  static engine::DateTime CurrentTime() {
    return clock_->isInitialized ? clock_->cachedTime : engine::DateTime::Now();
  }

  /// Days since 1899-12-30, by `CurrentTime`.
  static int Today();
  /// The same by `Now`, for days that run from 08:00 to 08:00.
  static int Day();

  /// For the rest of the world's run.
  static void SetSimulatedTime(engine::DateTime date);

  /// Whoever wants network time calls this once a frame. It tries a fetch each second until one succeeds.
  static void UpdateCache();
  /// One fetch; after a failure the next goes to the other server.
  static void Init();

  // Milliseconds since 1900-01-01 UTC, or -1. Each holds up its caller until the reply, or for a second.
  static double NtpTime();
  static double GoogleTime();
  static double NetTime(const std::string& server);

 private:
  // Each world keeps its own clock: its simulated time, and the network time that it fetched.
  static inline engine::PerWorld<OstrelClock> clock_;
};
