#pragma once

#include <vector>

#include "engine/animation/clips/animation_event.h"
#include "engine/animation/clips/track.h"
#include "engine/assets/asset.h"

namespace engine {

template <>
struct Codec<std::vector<Track>> : PlainCodec<std::vector<Track>> {
  static void Read(const Reader& in, std::vector<Track>& tracks) { tracks = ReadTracks(in); }
  static void Write(const Writer& out, const std::vector<Track>&) { out.Null(); }
};

/// Keyframes and events, which an `Animator` plays as one of its states.
class AnimationClip final : public Asset {
 public:
  static void Describe(Type<AnimationClip>& type);

  /// Seconds. Unless it is authored, the time of the last key or event, or 1 when nothing moves.
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;

  /// The moment to show after playing for that long.
  float MomentAfter(double seconds) const;

 private:
  void OnLoaded() override;
};

}  // namespace engine
