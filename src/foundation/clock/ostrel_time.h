#pragma once

#include <string>

#include "engine/core/date_time.h"

/// The time source under the game clock: a simulated time, else a network time once one has been fetched,
/// else the device's local time. The servers are the settings "time.ntpServer" and "time.secondServer".
class OstrelTime {
 public:
  static engine::DateTime Now() { return simulatedTime_ ? simulatedOstrelTime_ : CurrentTime(); }
  /// Ignores the simulated time.
  static engine::DateTime CurrentTime() { return isInitialized_ ? cachedTime_ : engine::DateTime::Now(); }

  /// Days since 1899-12-30, by `CurrentTime`.
  static int Today();
  /// The same by `Now`, for days that run from 08:00 to 08:00.
  static int Day();

  /// For the rest of the run.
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
  static inline bool simulatedTime_ = false;
  static inline engine::DateTime simulatedOstrelTime_;
  static inline engine::DateTime cachedTime_;
  static inline bool isInitialized_ = false;
  static inline float tryInitTimer_ = 0;
  static inline int failNum_ = 0;
};
