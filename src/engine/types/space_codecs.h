#pragma once

#include "engine/core/math.h"
#include "engine/types/codec.h"

namespace engine {

/// As a `Vec4`: x, y, z and w.
template <>
struct Codec<Quat> : PlainCodec<Quat> {
  static void Read(const Reader& in, Quat& value);
  static void Write(const Writer& out, const Quat& value);
};

/// An object of sixteen numbers, each named "e" with its row and its column.
template <>
struct Codec<Mat4> : PlainCodec<Mat4> {
  static void Read(const Reader& in, Mat4& value);
  static void Write(const Writer& out, const Mat4& value);
};

}  // namespace engine
