#pragma once

namespace engine {

/// From now on SIGTERM, SIGINT and SIGHUP no longer end the process, but interrupt a waiting read and are
/// remembered, so that the game can close in good order. Writing to a closed pipe merely fails.
void CatchQuitSignals();

bool HasQuitSignalCome();

}  // namespace engine
