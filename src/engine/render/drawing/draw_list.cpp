/*
 * Turns shapes given in local units into world-space triangles, grouped in items that each keep
 * the state they were added under. The last view and the current transform decide an item's
 * density and whether it is dropped as unseen. Clips and masks save the outer state on one stack,
 * so they close in reverse order. `BeginView` must come before any transform, clip or shape, as
 * these read the last view.
 */
#include "engine/render/drawing/draw_list.h"

#include <cstring>

#include "engine/render/materials/material.h"

namespace engine {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Areas that do not meet give an empty one, not a negative size: 0..10 with 20..30 gives 20..20.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// A bit for each side of the view that a point in clip space lies beyond. A point on an edge of the picture
/// counts as beyond it, as art that only touches the edge covers no pixel; the depth's ends keep what lies on
/// them.
unsigned SidesBeyond(Vec4 p) {
  return (p.x <= -p.w) | (p.x >= p.w) << 1 | (p.y <= -p.w) << 2 | (p.y >= p.w) << 3 | (p.z < -p.w) << 4 |
         (p.z > p.w) << 5;
}

bool SameBytes(std::span<const Vertex> a, std::span<const Vertex> b) {
  static_assert(sizeof(Vertex) == sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32), "padding would be compared");
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

void DrawList::Reset(Vec2Int targetSize) {
  targetSize_ = targetSize;
  views_.clear();
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::BeginView(const View& view) {
  state_ = {.view = std::uint16_t(views_.size())};
  scopes_.clear();
  views_.push_back(view);
  SetTransform(Mat4(1));
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  localToWorld_ = localToWorld;
  const Mat4& toClip = views_.back().worldToClip;
  // Clip space is 2w across, so half the target over w turns clip lengths into pixels, with w
  // taken at the local origin. At w = 1, a unit spanning 0.2 in a 1000 pixel target covers 0.2 *
  // 500 = 100 pixels. The floor keeps the divisor positive when the origin is at or behind the
  // camera.
  const Vec2 scale = Vec2(targetSize_) / (2 * std::max((toClip * localToWorld[3]).w, 1e-3F));
  pixelsPerUnit_ = {glm::length(Vec2(toClip * localToWorld[0]) * scale),
                    glm::length(Vec2(toClip * localToWorld[1]) * scale)};
}

void DrawList::SetMaterial(const Material* material) {
  state_.material = material;
  state_.materialRevision = material ? material->Revision() : 0;
}

Vec2 DrawList::ToPixels(Vec3 local) const {
  const Vec4 clip = views_.back().worldToClip * (localToWorld_ * Vec4(local, 1));
  return (Vec2(clip) / clip.w + 1.0F) / 2.0F * Vec2(targetSize_);
}

void DrawList::AddQuad(const Artwork* artwork, const Rect& area, Color color) {
  const Color32 tint = Color32::From(color);
  const Vec2 max = area.Max();
  const Vertex corners[] = {{{area.x, area.y, 0}, {0, 0}, tint},
                            {{max.x, area.y, 0}, {1, 0}, tint},
                            {{max.x, max.y, 0}, {1, 1}, tint},
                            {{area.x, max.y, 0}, {0, 1}, tint}};
  AddQuads(artwork, artwork ? area.Size() / artwork->Size() : Vec2(1), corners);
}

void DrawList::AddQuads(const Artwork* artwork, Vec2 unitSize, std::span<const Vertex> corners) {
  const auto first = AddItem(artwork, unitSize, corners, corners.size() / 4 * 6);
  if (!first) return;
  for (std::uint32_t at = *first; at + 4 <= vertices_.size(); at += 4) {
    indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
  }
}

void DrawList::AddMesh(const Artwork* artwork, Vec2 unitSize, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> triangles) {
  const auto first = AddItem(artwork, unitSize, vertices, triangles.size());
  if (!first) return;
  for (const std::uint16_t index : triangles) indices_.push_back(*first + index);
}

std::optional<std::uint32_t> DrawList::AddItem(const Artwork* artwork, Vec2 unitSize,
                                               std::span<const Vertex> vertices, std::size_t indexCount) {
  if (!artwork) artwork = &BitmapArtwork::White();
  // A mirrored quad has a negative unit size, hence the absolute value. The denser axis wins: 0.5
  // by 0.25 at 100 pixels a unit gives 50.
  const Vec2 densities = glm::abs(unitSize) * pixelsPerUnit_;
  const float density = std::max(densities.x, densities.y);
  const bool isClear = std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a == 0; });
  // Negated so that a density that is not a number is turned away along with zero.
  if (isClear || !(density > 0)) return std::nullopt;

  const auto first = std::uint32_t(vertices_.size());
  for (const Vertex& v : vertices) vertices_.push_back({localToWorld_ * Vec4(v.position, 1), v.uv, v.color});
  if (IsOutOfView(std::span(vertices_).subspan(first))) {
    vertices_.resize(first);
    return std::nullopt;
  }
  // The item claims its indices before they exist, so the caller must append exactly `indexCount`
  // of them next.
  items_.push_back({artwork, artwork->Id(), density, state_, first, std::uint32_t(vertices.size()),
                    std::uint32_t(indices_.size()), std::uint32_t(indexCount)});
  return first;
}

bool DrawList::IsOutOfView(std::span<const Vertex> placed) const {
  unsigned shared = ~0U;
  for (const Vertex& vertex : placed) {
    // Only a side that has every vertex beyond it drops the shape. One vertex past the left (1)
    // and another past the top (8) share no bit, and the triangle between them may still cross the
    // picture.
    shared &= SidesBeyond(views_.back().worldToClip * Vec4(vertex.position, 1));
    if (shared == 0) return false;
  }
  return true;
}

void DrawList::PushClip(const Rect& area) {
  Vec2 min = ToPixels({area.Min(), 0});
  Vec2 max = min;
  for (const Vec2& corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 pixel = ToPixels({area.Min() + area.Size() * corner, 0});
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  scopes_.push_back({state_});
  const Rect outer = state_.clip.value_or(Rect::FromCorners({}, targetSize_));
  state_.clip = Overlap(outer, Rect::FromCorners(glm::round(min), glm::round(max)));
}

void DrawList::PopClip() { CloseScope(); }

void DrawList::BeginMask(float cutoff) {
  scopes_.push_back({state_, items_.size()});
  state_.masked = true;
  state_.stencil = DrawState::Stencil::Raise;
  state_.maskCutoff = cutoff;
}

void DrawList::EndMask(MaskSide visible) {
  scopes_.back().endItem = items_.size();
  state_.stencil = DrawState::Stencil::Test;
  state_.maskCutoff = 0;
  // The shape raised its pixels by one level, so the higher level finds those inside it; left as
  // it was, it finds only those the shape missed.
  if (visible == MaskSide::Inside) ++state_.stencilLevel;
}

void DrawList::PopMask() { CloseScope(); }

void DrawList::Unwind(std::size_t nesting) {
  if (scopes_.size() > nesting && state_.stencil == DrawState::Stencil::Raise) EndMask();
  while (scopes_.size() > nesting) CloseScope();
}

// A mask is taken away by drawing its shape once more, lowering what it raised.
void DrawList::CloseScope() {
  const Scope scope = scopes_.back();
  scopes_.pop_back();
  for (std::size_t index = scope.firstItem; index < scope.endItem; ++index) {
    // The copy reuses the shape's vertices, indices, clip and cutoff, so it reaches the same
    // pixels. A shape drawn at level 0 raised them to 1, so its eraser must look for 1.
    Item eraser = items_[index];
    eraser.state.stencil = DrawState::Stencil::Lower;
    ++eraser.state.stencilLevel;
    items_.push_back(eraser);
  }
  // A material set inside the scope stays in force after it, and setting it again replaces the
  // outer material's revision too.
  const Material* material = state_.material;
  state_ = scope.outer;
  SetMaterial(material);
}

bool DrawList::operator==(const DrawList& other) const {
  return targetSize_ == other.targetSize_ && views_ == other.views_ &&
         SameBytes(vertices_, other.vertices_) && items_ == other.items_ && indices_ == other.indices_;
}

}  // namespace engine
