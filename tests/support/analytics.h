#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "services/analytics/local/local_analytics.h"
#include "services/local/service_files.h"
#include "support/sandbox.h"

namespace test {

/// The lines of a local back end's file, such as "attribution.jsonl"; none when it was never written.
inline std::vector<std::string> ServiceFileLines(std::string_view name) {
  std::vector<std::string> lines;
  std::ifstream file(services::ServicePath(name));
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// The names of the events that were delivered since the last look.
inline std::vector<std::string> EventNames(Player& game) {
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : game.Events()) names.push_back(event.name);
  return names;
}

/// Starts the game's Firebase manager, and passes over the events of its start.
inline void StartAnalytics(Sandbox& game) {
  game.Spawn(R"({"template": "managers/firebase"})");
  game.RunFrames(3);
  game.Events();
}

}  // namespace test
