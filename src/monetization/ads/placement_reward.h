#pragma once

#include <string>

#include <fmt/format.h>

/// What the ad service has on record for a video. The game decides the real reward itself.
struct PlacementReward {
  std::string PlacementName;
  std::string Type;
  double Amount = 0;

  std::string ToString() const { return fmt::format("{}: {} {}", PlacementName, Amount, Type); }
};
