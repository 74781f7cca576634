#pragma once

#include "engine/types/codec.h"

namespace engine {

/// Each particle draws its own value from this. In content it is a number, or [min, max].
struct ParticleRange {
  float min = 0;
  float max = 0;
};

template <>
struct Codec<ParticleRange> : PlainCodec<ParticleRange> {
  static void Read(const Reader& in, ParticleRange& range) {
    const Vec2 ends = in.IsNumber() ? Vec2(engine::Read<float>(in)) : engine::Read<Vec2>(in);
    range = {ends.x, ends.y};
  }
  static void Write(const Writer& out, ParticleRange range) { WriteValue(out, Vec2(range.min, range.max)); }
};

}  // namespace engine
