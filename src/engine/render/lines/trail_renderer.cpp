/*
 * Records where the object has been, once in each late frame while emitting, and draws that path
 * as a band. Positions and times are parallel lists, so whatever adds to or removes from one must
 * do the same to the other.
 */
#include "engine/render/lines/trail_renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<BandRenderer>()
      .Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Clear() {
  positions_.clear();
  times_.clear();
}

void TrailRenderer::Draw(DrawList& list) {
  list.SetTransform(Mat4(1));
  DrawBand(list, positions_);
}

void TrailRenderer::OnLateFrame() {
  DropExpired();
  if (!emitting) return;
  // With a distance of 0.05, a front point 0.03 from the second is just moved; at 0.06 it stays
  // behind and a new front is added.
  if (positions_.size() < 2 || glm::distance(positions_[0], positions_[1]) >= minVertexDistance) {
    positions_.emplace(positions_.begin());
    times_.emplace(times_.begin());
  }
  positions_.front() = GetTransform().Position();
  times_.front() = Time::Now();
}

void TrailRenderer::OnDisable() {
  BandRenderer::OnDisable();
  Clear();
}

void TrailRenderer::DropExpired() {
  // The oldest is at the back, so the first one still fresh ends the search.
  while (!times_.empty() && times_.back() < Time::Now() - time) {
    positions_.pop_back();
    times_.pop_back();
  }
}

}  // namespace engine
