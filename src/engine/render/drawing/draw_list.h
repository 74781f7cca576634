#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/images/artwork.h"

namespace engine {

class Material;

struct Vertex {
  Vec3 position;
  Vec2 uv;        ///< 0..1 across the artwork, from its bottom left.
  Color32 color;  ///< Multiplies the artwork; not premultiplied.
};

/// Which side of a mask's shape stays visible.
enum class MaskSide { Inside, Outside };

/// Everything that makes a run of triangles need a draw call of its own.
struct DrawState {
  enum class Stencil : std::uint8_t { Test, Raise, Lower };

  const Material* material = nullptr;
  std::uint64_t materialRevision = 0;
  std::optional<Rect> clip;         ///< In the target's pixels.
  bool masked = false;              ///< Whether the stencil counts at all.
  Stencil stencil = Stencil::Test;  ///< `Raise` and `Lower` draw no colour.
  std::uint8_t stencilLevel = 0;    ///< Only pixels at this level are touched.
  float maskCutoff = 0;
  std::uint16_t view = 0;  ///< An index into `DrawList::Views`.

  bool operator==(const DrawState&) const = default;
};

/// One picture, described as triangles in drawing order. Making it needs no GL and rasterises nothing; two
/// equal lists give the same picture. It borrows its artworks and materials until the frame is drawn.
///
/// A renderer's `Draw` sets a transform and adds shapes in local units. A null artwork is plain colour.
class DrawList {
 public:
  /// What one camera sees, or the overlay.
  struct View {
    Mat4 worldToClip;
    std::optional<Color> clear;
    bool operator==(const View&) const = default;
  };

  /// A run of triangles from one artwork.
  struct Item {
    const Artwork* artwork;
    std::uint32_t artworkId;
    float density;  ///< The target's pixels to a unit of the artwork.
    DrawState state;
    std::uint32_t firstVertex, vertexCount;
    std::uint32_t firstIndex, indexCount;
    bool operator==(const Item&) const = default;
  };

  /// Empties the list, keeping its memory, for a target of this many pixels.
  void Reset(Vec2Int targetSize);
  void BeginView(const View& view);

  /// From the local units of the shapes that follow to the world; in the overlay, to screen pixels.
  void SetTransform(const Mat4& localToWorld);

  /// Null is the plain sprite material.
  void SetMaterial(const Material* material);

  /// How many of the target's pixels a local unit covers along x and y, and where a local point falls.
  Vec2 PixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 ToPixels(Vec3 local) const;

  /// The whole artwork, stretched over `area`. A negative width or height mirrors it.
  void AddQuad(const Artwork* artwork, const Rect& area, Color color);

  /// Four vertices to a quad, in order around it. `unitSize` is the local size of one unit of the artwork,
  /// and decides how finely it is rasterised.
  void AddQuads(const Artwork* artwork, Vec2 unitSize, std::span<const Vertex> corners);

  /// Three indices to a triangle; each must be below the number of vertices.
  void AddMesh(const Artwork* artwork, Vec2 unitSize, std::span<const Vertex> vertices,
               std::span<const std::uint16_t> triangles);

  /// Until `PopClip`, draws only within the upright box around the local `area`, and within outer clips.
  void PushClip(const Rect& area);
  void PopClip();

  /// Shapes added between these two are not shown. Where their opacity is above `cutoff` they form a mask,
  /// which holds until `PopMask`. Masks nest.
  void BeginMask(float cutoff = 0.5F);
  void EndMask(MaskSide visible = MaskSide::Inside);
  void PopMask();

  /// How many clips and masks are open, and a way back there: it puts the list in order after a failed
  /// `Draw`.
  std::size_t Nesting() const { return scopes_.size(); }
  void Unwind(std::size_t nesting);

  Vec2Int TargetSize() const { return targetSize_; }
  std::span<const View> Views() const { return views_; }
  std::span<const Item> Items() const { return items_; }
  std::span<const Vertex> Vertices() const { return vertices_; }  ///< In world space.
  std::span<const std::uint32_t> Indices() const { return indices_; }
  std::span<const Vertex> VerticesOf(const Item& item) const {
    return Vertices().subspan(item.firstVertex, item.vertexCount);
  }
  std::span<const std::uint32_t> IndicesOf(const Item& item) const {
    return Indices().subspan(item.firstIndex, item.indexCount);
  }

  bool operator==(const DrawList& other) const;

 private:
  /// An open clip or mask: the state before it, and the items of a mask's shape.
  struct Scope {
    DrawState outer;
    std::size_t firstItem = 0;
    std::size_t endItem = 0;
  };

  /// Adds the vertices and their item, and returns the first one's index; none when nothing would show.
  std::optional<std::uint32_t> AddItem(const Artwork* artwork, Vec2 unitSize,
                                       std::span<const Vertex> vertices, std::size_t indexCount);
  bool IsOutOfView(std::span<const Vertex> placed) const;
  void CloseScope();

  Vec2Int targetSize_;
  std::vector<View> views_;
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;

  DrawState state_;
  std::vector<Scope> scopes_;
  Mat4 localToWorld_{1};
  Vec2 pixelsPerUnit_;
};

}  // namespace engine
