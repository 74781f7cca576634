#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// Where the points of a view fall in a target's pixels, from the bottom left. A view without perspective,
/// as a flat scene's is, takes them there without dividing.
class ViewPixels {
 public:
  ViewPixels(const Mat4& worldToClip, Vec2 size) : toClip_(worldToClip), size_(size) {
    isFlat_ =
        worldToClip[0][3] == 0 && worldToClip[1][3] == 0 && worldToClip[2][3] == 0 && worldToClip[3][3] == 1;
    const Vec2 half = size / 2.0F;
    for (int column = 0; column < 4; ++column) flat_[column] = Vec2(worldToClip[column]) * half;
    flat_[3] += half;
  }

  /// None for a point this close to the eye, or behind it, whose triangles may fall anywhere.
  std::optional<Vec2> At(Vec3 position) const {
    if (isFlat_) return flat_[0] * position.x + flat_[1] * position.y + flat_[2] * position.z + flat_[3];
    const Vec4 clip = toClip_ * Vec4(position, 1);
    if (!(clip.w > kNearestW)) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0F) / 2.0F * size_;
  }

 private:
  static constexpr float kNearestW = 1e-6F;

  Mat4 toClip_;
  Vec2 size_;
  bool isFlat_;
  /// Of a flat view, what each coordinate adds to a pixel, and where the origin falls.
  Vec2 flat_[4];
};

}  // namespace engine
