#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clips/animated_property.h"
#include "engine/animation/curve.h"

namespace engine {

/// What a clip does to one property over time.
struct Track {
  /// How the curve relates to the value that the property has at rest.
  enum class Mode { Replace, Add, Multiply };

  struct Switch {
    float time;
    std::shared_ptr<const void> value;
  };

  AnimatedProperty property;
  Mode mode = Mode::Replace;
  /// For a number.
  Curve curve;
  /// For anything else.
  std::vector<Switch> switches;

  float Duration() const { return switches.empty() ? curve.Duration() : switches.back().time; }
  float NumberAt(float time, float rest) const;
  const void* ValueAt(float time) const;
};

/// Reads {"path:property": keys, ...}, as docs/animation.md has it. A vector or colour gives a track for each
/// of its numbers.
std::vector<Track> ReadTracks(const Reader& in);

}  // namespace engine
