#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;

/// Thin lines in the world, for whoever is debugging. Players see none: they are dropped unless `shown` is
/// set.
class DebugLines {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    /// Kept for whoever reads the lines. Sprites have no depth buffer, so a line is always drawn over them.
    bool depthTest;
    double until;
  };

  static inline bool shown = false;

  /// A duration of 0 is this frame alone.
  static void Draw(Vec3 from, Vec3 to, Color color = Color::White(), float duration = 0,
                   bool depthTest = true);

  static std::span<const Line> Lines();

  // For the render system.
  static void DropExpired();
  static void AddTo(DrawList& list);
};

/// The same lines for one frame, in a colour that stays set.
class Gizmos {
 public:
  static inline Color color = Color::White();

  static void DrawLine(Vec3 from, Vec3 to) { DebugLines::Draw(from, to, color); }
};

}  // namespace engine
