#pragma once

#include <vector>

#include "engine/types/codec.h"

namespace engine {

/// A colour that changes from time 0 to time 1. In content it is one colour, a list of evenly spaced colours,
/// or keys: [[0, "#ffffff"], [0.7, "#ffd166"], [1, "#ffd16600"]].
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  /// In the order of their times.
  std::vector<Key> keys;

  /// Before the first key and after the last it holds their colours. Without keys it is white.
  Color Evaluate(float time) const;
};

template <>
struct Codec<Gradient> : PlainCodec<Gradient> {
  static void Read(const Reader& in, Gradient& gradient);
  static void Write(const Writer& out, const Gradient& gradient);
};

}  // namespace engine
