#pragma once

#include "engine/render/drawing/renderer.h"

namespace engine {

class Sprite;

/// What lines and trails share: a band whose width and colour change from its start to its end.
class BandRenderer : public Renderer {
 public:
  static void Describe(Type<BandRenderer>& type);

  /// Stretched along the band; none is plain colour.
  Ref<Sprite> sprite;
  float startWidth = 0.1F;
  float endWidth = 0.1F;
  Color startColor = Color::White();
  Color endColor = Color::White();

 protected:
  void DrawBand(DrawList& list, std::span<const Vec3> positions) const;
};

/// A band through given points.
class LineRenderer final : public BandRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vec3> positions;
  /// Otherwise the points, and the widths, are the object's local ones.
  bool useWorldSpace = true;

  void Draw(DrawList& list) override;
};

}  // namespace engine
