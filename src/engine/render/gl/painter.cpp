#include "engine/render/gl/painter.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

int LargestTextureSide() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return largest;
}

template <class T>
void Send(GLenum target, GLuint buffer, std::span<const T> data) {
  glBindBuffer(target, buffer);
  glBufferData(target, data.size_bytes(), data.data(), GL_STREAM_DRAW);
}

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): what GL asks for
}

void Point(GLuint attribute, int count, GLenum type, int stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, BufferOffset(offset));
}

void Clear(Color color) {
  glColorMask(true, true, true, true);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void UseStencil(const DrawState& state) {
  const bool colors = state.stencil == DrawState::Stencil::Test;
  const GLenum change = state.stencil == DrawState::Stencil::Raise ? GL_INCR : GL_DECR;
  (state.masked ? glEnable : glDisable)(GL_STENCIL_TEST);
  glColorMask(colors, colors, colors, colors);
  glStencilFunc(GL_EQUAL, state.stencilLevel, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, colors ? GL_KEEP : change);
}

/// Where a list's picture lies in the framebuffer, and the part of the framebuffer painted now.
struct Placement {
  Vec2Int origin;
  Vec2Int size;
  std::optional<PixelArea> within;  ///< All of it when none.
};

void Scissor(const PixelArea& area) {
  glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
}

/// Scissors to the clip, in the list's pixels, and to the part painted now. False when nothing is left.
bool ClipTo(const Placement& at, const std::optional<Rect>& clip) {
  const Rect area = clip.value_or(Rect::FromCorners({}, at.size));
  const Vec2Int min = at.origin + Vec2Int(int(area.x), int(area.y));
  PixelArea scissor{min, min + Vec2Int(int(area.width), int(area.height))};
  if (at.within) scissor = scissor.Overlap(*at.within);
  if (scissor.IsEmpty()) return false;
  Scissor(scissor);
  return true;
}

bool IsInsideList(const Placement& at) {
  const PixelArea list{at.origin, at.origin + at.size};
  return at.within && list.Around(*at.within) == list;
}

/// The first view whose clear shows. A part inside the list's area that an item paints over whole shows
/// nothing of the clears before it, nor of what was there. The stencil is cleared with them all the same
/// when an item tests it: a display that keeps its colours after a swap need not keep its stencil.
std::size_t FirstClearShown(const Placement& at, const DrawList& list, ShownFrom shown, bool readsStencil) {
  if (!shown.isPaintedOver || readsStencil || !IsInsideList(at)) return 0;
  return list.Items()[shown.item].state.view + 1;
}

/// What lies around the list's area becomes `surround`, and the area black of the same opacity unless its
/// first view clears it, or the clears before `firstClear` are painted over.
void BeginPicture(const Placement& at, const DrawList& list, Color surround, std::size_t firstClear) {
  if (!IsInsideList(at)) {
    (at.within ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (at.within) Scissor(*at.within);
    Clear(surround);
  }
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glViewport(at.origin.x, at.origin.y, at.size.x, at.size.y);
  if (firstClear > 0 || list.Views().front().clear) return;
  if (ClipTo(at, std::nullopt)) Clear(Color::Black().WithAlpha(surround.a));
}

/// Clears the list's area if the view asks for it.
void ClearView(const Placement& at, const DrawList& list, std::size_t view, Color surround) {
  const auto& clear = list.Views()[view].clear;
  if (!clear || !ClipTo(at, std::nullopt)) return;
  Clear(surround.a == 1 ? clear->WithAlpha(1) : *clear);
}

}  // namespace

void PaintClears(const DrawList& list, Vec2Int origin, Color surround) {
  const Placement at{origin, list.TargetSize()};
  BeginPicture(at, list, surround, 0);
  for (std::size_t view = 0; view < list.Views().size(); ++view) ClearView(at, list, view, surround);
}

Painter::Painter(int pageSide, RasterCache& rasters)
    : atlas_(std::min(pageSide, LargestTextureSide())), shading_(rasters) {
  glGenBuffers(kBufferCount, buffers_);
}

Painter::~Painter() { glDeleteBuffers(kBufferCount, buffers_); }

void Painter::Paint(const DrawList& list, std::span<const std::shared_ptr<Raster>> rasters, Vec2Int origin,
                    Color surround) {
  Prepare(list, rasters);
  PaintWithin(list, origin, surround, std::nullopt);
}

void Painter::Prepare(const DrawList& list, std::span<const std::shared_ptr<Raster>> rasters) {
  drawCalls_ = 0;
  places_ = atlas_.Arrange(rasters);
  Upload(list, places_);
}

void Painter::PaintWithin(const DrawList& list, Vec2Int origin, Color surround,
                          const std::optional<PixelArea>& within, ShownFrom shown,
                          std::span<const PixelArea> touched) {
  origin_ = origin;
  within_ = within;
  touched_ = within ? touched : std::span<const PixelArea>();
  if (within) listArea_ = {within->min - origin, within->max - origin};
  const Placement at{origin, list.TargetSize(), within};
  const std::size_t firstClear = FirstClearShown(at, list, shown, readsStencil_);
  BeginPicture(at, list, surround, firstClear);
  auto batch = batches_.begin();
  for (std::size_t view = 0; view < list.Views().size(); ++view) {
    if (view >= firstClear) ClearView(at, list, view, surround);
    for (; batch != batches_.end() && list.Items()[batch->first].state.view == view; ++batch)
      DrawBatch(list, *batch, shown.item);
  }
}

// The stencil too is changed only where an item touches, so an item outside changes nothing within.
bool Painter::IsOutside(std::size_t index) const {
  return !touched_.empty() && touched_[index].Overlap(listArea_).IsEmpty();
}

void Painter::Upload(const DrawList& list, Places places) {
  const std::span<const Vertex> vertices = list.Vertices();
  atlasUvs_.resize(vertices.size());
  for (std::size_t index = 0; index < places.size(); ++index) {
    const DrawList::Item& item = list.Items()[index];
    const Rect& area = places[index]->uv;
    for (std::size_t at = item.firstVertex; at < item.firstVertex + item.vertexCount; ++at) {
      atlasUvs_[at] = area.Min() + area.Size() * vertices[at].uv;
    }
  }
  Send(GL_ARRAY_BUFFER, buffers_[kVertices], vertices);
  Point(GlProgram::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Point(GlProgram::kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Point(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Send<Vec2>(GL_ARRAY_BUFFER, buffers_[kAtlasUvs], atlasUvs_);
  Point(GlProgram::kAtlasUv, 2, GL_FLOAT, sizeof(Vec2), 0);
  Send(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices], list.Indices());
  FindBatches(list.Items(), places);
}

void Painter::FindBatches(std::span<const DrawList::Item> items, Places places) {
  batches_.clear();
  readsStencil_ = false;
  for (std::size_t first = 0; first < items.size();) {
    const DrawState& state = items[first].state;
    std::uint32_t count = 0;
    std::size_t end = first;
    for (; end < items.size(); count += items[end++].indexCount) {
      const bool follows = items[end].firstIndex == items[first].firstIndex + count;
      if (!follows || items[end].state != state || places[end]->texture != places[first]->texture) break;
    }
    batches_.push_back({first, end});
    readsStencil_ = readsStencil_ || state.masked;
    first = end;
  }
}

void Painter::DrawBatch(const DrawList& list, const Batch& batch, std::size_t firstShown) {
  const std::span<const DrawList::Item> items = list.Items();
  const DrawState& state = items[batch.first].state;
  const bool paintsColour = state.stencil == DrawState::Stencil::Test;
  std::size_t from = paintsColour ? std::max(batch.first, firstShown) : batch.first;
  while (from < batch.end && IsOutside(from)) ++from;
  if (from >= batch.end || !ClipTo({origin_, list.TargetSize(), within_}, state.clip)) return;
  UseStencil(state);
  shading_.Use(state, list.Views()[state.view].worldToClip);
  places_[batch.first]->texture->Bind(0);
  while (from < batch.end) from = DrawRun(items, from, batch.end);
}

// A draw call costs more than a few quads, so short gaps of items outside are drawn through.
std::size_t Painter::DrawRun(std::span<const DrawList::Item> items, std::size_t first, std::size_t end) {
  constexpr std::size_t kLongestGap = 8;
  std::size_t last = first;
  for (std::size_t at = first + 1; at < end && at - last <= kLongestGap; ++at) {
    if (!IsOutside(at)) last = at;
  }
  const std::uint32_t begin = items[first].firstIndex;
  glDrawElements(GL_TRIANGLES, GLsizei(items[last].firstIndex + items[last].indexCount - begin),
                 GL_UNSIGNED_INT, BufferOffset(begin * sizeof(std::uint32_t)));
  ++drawCalls_;
  std::size_t next = last + 1;
  while (next < end && IsOutside(next)) ++next;
  return next;
}

}  // namespace engine
