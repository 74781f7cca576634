#pragma once

#include "engine/render/lines/line_renderer.h"

namespace engine {

/// A band in the world that starts at its object and follows where that has lately been.
class TrailRenderer final : public BandRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  /// For how many game seconds a place stays in the trail.
  float time = 0.3F;
  /// How far the object moves before another point is kept.
  float minVertexDistance = 0.05F;
  bool emitting = true;

  /// Forgets the path, so that the trail starts wherever the object is in this frame.
  void Clear();

  void Draw(DrawList& list) override;

 private:
  void OnLateFrame() override;
  void OnDisable() override;
  void DropExpired();

  // The newest first. The first point moves with the object until it is far enough from the second.
  std::vector<Vec3> positions_;
  std::vector<double> times_;
};

}  // namespace engine
