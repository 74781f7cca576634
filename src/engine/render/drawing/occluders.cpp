#include "engine/render/drawing/occluders.h"

#include <array>
#include <cstring>

#include "engine/render/drawing/view_pixels.h"

namespace engine {
namespace {

/// Past this many pieces, what is left of an area is taken as it stands.
constexpr std::size_t kMostPieces = 16;
/// A pixel counts as inside a quad only when its centre lies this far within, whatever the driver rounds.
constexpr float kInset = 0.25F;
/// Corners this close in a coordinate count as on one line.
constexpr float kSameLine = 1e-3F;
/// The arithmetic of tiling leaves corners a rounding past the edge of the artwork, far less than a texel.
constexpr float kUvSlack = 1e-5F;
/// Pixels squared too few to count, and the most tiles of one item that are tried as one box.
constexpr float kNoArea = 1e-2F;
constexpr std::size_t kMostTiles = 64;
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// Colour drawn as it is, over all that is under it, whatever the stencil holds.
bool PaintsOver(const DrawState& state) {
  return !state.material && !state.masked && state.stencil == DrawState::Stencil::Test;
}

bool IsPlainQuad(std::span<const std::uint32_t> indices, std::uint32_t first) {
  return std::ranges::equal(indices, kQuadIndices, [&](std::uint32_t index, std::uint32_t corner) {
    return index - first == corner;
  });
}

bool Near(float a, float b) { return std::abs(a - b) < kSameLine; }

/// Where an opaque upright quad lies in the target's pixels, its corners in order around it.
std::optional<Rect> Spanned(const ViewPixels& toPixels, Vec2 size, std::span<const Vertex> corners) {
  Vec2 pixels[4];
  for (int corner = 0; corner < 4; ++corner) {
    const Vertex& vertex = corners[corner];
    const bool inArt = glm::all(glm::greaterThanEqual(vertex.uv, Vec2(-kUvSlack))) &&
                       glm::all(glm::lessThanEqual(vertex.uv, Vec2(1 + kUvSlack)));
    if (vertex.color.a != 255 || !inArt) return std::nullopt;
    const std::optional<Vec2> pixel = toPixels.At(vertex.position);
    if (!pixel) return std::nullopt;
    pixels[corner] = glm::clamp(*pixel, Vec2(-1), size + 1.0F);
  }
  const auto& [a, b, c, d] = pixels;
  const bool upright = (Near(a.y, b.y) && Near(b.x, c.x) && Near(c.y, d.y) && Near(d.x, a.x)) ||
                       (Near(a.x, b.x) && Near(b.y, c.y) && Near(c.x, d.x) && Near(d.y, a.y));
  if (!upright) return std::nullopt;
  return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)),
                           glm::max(glm::max(a, b), glm::max(c, d)));
}

/// The pixels whose centres lie inside.
PixelArea CentresIn(const Rect& area) {
  return {Vec2Int(glm::ceil(area.Min() - 0.5F + kInset)),
          Vec2Int(glm::floor(area.Max() - 0.5F - kInset)) + 1};
}

float Overlap(const Rect& a, const Rect& b) {
  const Vec2 size = glm::max(Vec2(0), glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()));
  return size.x * size.y;
}

/// Whether the quads fill the box around them without overlapping, as the tiles of a tiled sprite do. Then
/// a pixel on an edge that two share is painted by one of them, and only the box's own edges need an inset.
/// There are two to `kMostTiles`.
std::optional<Rect> TiledBox(std::span<const Rect> quads) {
  Vec2 low = quads[0].Min();
  Vec2 high = quads[0].Max();
  double area = 0;
  for (const Rect& quad : quads) {
    low = glm::min(low, quad.Min());
    high = glm::max(high, quad.Max());
    area += double(quad.width) * quad.height;
  }
  const Rect box = Rect::FromCorners(low, high);
  // The corners come from the view's arithmetic, each a rounding off.
  if (std::abs(double(box.width) * box.height - area) > kNoArea * double(quads.size())) return std::nullopt;
  // In the order of their left edges, a quad can overlap only those that start before it ends.
  std::array<const Rect*, kMostTiles> byLeft{};
  const auto sorted = std::span(byLeft).first(quads.size());
  std::ranges::transform(quads, sorted.begin(), [](const Rect& quad) { return &quad; });
  std::ranges::sort(sorted, {}, &Rect::x);
  for (auto quad = sorted.begin(); quad != sorted.end(); ++quad) {
    for (auto other = quad + 1; other != sorted.end() && (*other)->x < (*quad)->Max().x; ++other) {
      if (Overlap(**quad, **other) > kNoArea) return std::nullopt;
    }
  }
  return box;
}

/// The clip's whole pixels.
PixelArea Within(const Rect& clip) {
  return {Vec2Int(glm::ceil(clip.Min())), Vec2Int(glm::floor(clip.Max()))};
}

/// Takes `hole` out of each piece, leaving up to four around it. A piece that it meets is replaced by the
/// last of those not yet looked at, and what is left of it goes at the end.
void Subtract(std::vector<PixelArea>& pieces, const PixelArea& hole) {
  std::size_t unseen = pieces.size();
  for (std::size_t at = 0; at < unseen;) {
    const PixelArea piece = pieces[at];
    const PixelArea cut = piece.Overlap(hole);
    if (cut.IsEmpty()) {
      ++at;
      continue;
    }
    pieces[at] = pieces[--unseen];
    pieces[unseen] = pieces.back();
    pieces.pop_back();
    const PixelArea around[] = {{piece.min, {piece.max.x, cut.min.y}},
                                {{piece.min.x, cut.max.y}, piece.max},
                                {{piece.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                                {{cut.max.x, cut.min.y}, {piece.max.x, cut.max.y}}};
    for (const PixelArea& part : around) {
      if (!part.IsEmpty()) pieces.push_back(part);
    }
  }
}

}  // namespace

void Occluders::Reset(const DrawList& list, std::span<const RasterFacts> rasters) {
  FindPainters(list, rasters);
  AddCovers(list);
}

void Occluders::Reset(const DrawList& list, std::span<const RasterFacts> rasters, const Occluders& last,
                      const DrawList& lastList) {
  FindPainters(list, rasters);
  if (!ArePaintersAlike(list, last, lastList)) return AddCovers(list);
  covers_.clear();
  for (const Cover& cover : last.covers_) {
    if (!cover.isItem) continue;
    const auto painter = std::ranges::lower_bound(last.painters_, cover.before);
    covers_.push_back({painters_[std::size_t(painter - last.painters_.begin())], cover.area, true});
  }
  AddClears(list);
  SortCovers();
}

void Occluders::FindPainters(const DrawList& list, std::span<const RasterFacts> rasters) {
  painters_.clear();
  for (std::size_t index = 0; index < list.Items().size(); ++index) {
    if (rasters[index].isOpaque && PaintsOver(list.Items()[index].state)) painters_.push_back(index);
  }
}

// The covers are made of the painters' quads, of the order in which they follow one another, and of the
// target's size, and of nothing else.
bool Occluders::ArePaintersAlike(const DrawList& list, const Occluders& last,
                                 const DrawList& lastList) const {
  if (list.TargetSize() != lastList.TargetSize() || painters_.size() != last.painters_.size()) return false;
  // Where the views are alike, the view's index in an item's state stands for its matrix.
  const auto matrix = &DrawList::View::worldToClip;
  const bool viewsAlike = std::ranges::equal(list.Views(), lastList.Views(), {}, matrix, matrix);
  for (std::size_t at = 0; at < painters_.size(); ++at) {
    const DrawList::Item& item = list.Items()[painters_[at]];
    const DrawList::Item& was = lastList.Items()[last.painters_[at]];
    const bool follows = at > 0 && painters_[at] == painters_[at - 1] + 1;
    const bool followed = at > 0 && last.painters_[at] == last.painters_[at - 1] + 1;
    if (follows != followed || item.artworkId != was.artworkId || item.vertexCount != was.vertexCount ||
        item.indexCount != was.indexCount || item.state != was.state ||
        (!viewsAlike &&
         list.Views()[item.state.view].worldToClip != lastList.Views()[was.state.view].worldToClip))
      return false;
    const auto vertices = list.VerticesOf(item);
    if ((!vertices.empty() &&
         std::memcmp(vertices.data(), lastList.VerticesOf(was).data(), vertices.size_bytes()) != 0) ||
        !std::ranges::equal(
            list.IndicesOf(item), lastList.IndicesOf(was), {},
            [&](std::uint32_t index) { return index - item.firstVertex; },
            [&](std::uint32_t index) { return index - was.firstVertex; }))
      return false;
  }
  return true;
}

void Occluders::AddCovers(const DrawList& list) {
  covers_.clear();
  tiles_.clear();
  for (const std::size_t index : painters_) AddTiles(list, index);
  // Runs of items of one artwork in one state, which the tiles of a tiled sprite make, may fill a box
  // together.
  const auto apart = [&](const Tile& a, const Tile& b) {
    const DrawList::Item& first = list.Items()[a.item];
    const DrawList::Item& second = list.Items()[b.item];
    return b.item > a.item + 1 || first.artworkId != second.artworkId ||
           first.state.clip != second.state.clip || first.state.view != second.state.view;
  };
  for (auto run = tiles_.begin(); run != tiles_.end();) {
    const auto end = std::adjacent_find(run, tiles_.end(), apart);
    const auto last = end == tiles_.end() ? end : end + 1;
    AddRun(list, std::span(run, last));
    run = last;
  }
  AddClears(list);
  SortCovers();
}

// An item that comes first in its view paints over that view's clear, so it is found first. The covers come
// nearly in order, the clears last, and are put in order in place, those alike kept as they came.
void Occluders::SortCovers() {
  const auto key = [](const Cover& it) { return std::pair(it.before, it.isItem); };
  for (auto at = covers_.begin(); at != covers_.end(); ++at) {
    const auto place = std::ranges::upper_bound(covers_.begin(), at, key(*at), {}, key);
    std::rotate(place, at, at + 1);
  }
}

// An item adds tiles only when all its quads are opaque and upright.
void Occluders::AddTiles(const DrawList& list, std::size_t index) {
  const DrawList::Item& item = list.Items()[index];
  if (item.vertexCount % 4 != 0 || item.indexCount != item.vertexCount / 4 * 6) return;
  const std::span<const Vertex> vertices = list.VerticesOf(item);
  const std::span<const std::uint32_t> indices = list.IndicesOf(item);
  const ViewPixels toPixels(list.Views()[item.state.view].worldToClip, list.TargetSize());
  const std::size_t first = tiles_.size();
  for (std::uint32_t quad = 0; quad < item.vertexCount / 4; ++quad) {
    const auto spanned = Spanned(toPixels, list.TargetSize(), vertices.subspan(quad * 4, 4));
    if (!spanned || !IsPlainQuad(indices.subspan(quad * 6, 6), item.firstVertex + quad * 4)) {
      tiles_.resize(first);
      return;
    }
    tiles_.push_back({index, *spanned});
  }
}

void Occluders::AddRun(const DrawList& list, std::span<const Tile> run) {
  const DrawState& state = list.Items()[run.front().item].state;
  PixelArea within = PixelArea::Of(list.TargetSize());
  if (state.clip) within = within.Overlap(Within(*state.clip));
  if (run.size() >= 2 && run.size() <= kMostTiles) {
    std::array<Rect, kMostTiles> areas;
    std::ranges::transform(run, areas.begin(), &Tile::area);
    const auto box = TiledBox(std::span(areas).first(run.size()));
    if (box) return AddCover(run.front().item, CentresIn(*box).Overlap(within));
  }
  for (const Tile& tile : run) AddCover(tile.item, CentresIn(tile.area).Overlap(within));
}

void Occluders::AddCover(std::size_t before, const PixelArea& area) {
  if (!area.IsEmpty()) covers_.push_back({before, area, true});
}

// A clear is not blended: it replaces whatever was there.
void Occluders::AddClears(const DrawList& list) {
  const auto items = list.Items();
  for (std::size_t view = 1; view < list.Views().size(); ++view) {
    if (!list.Views()[view].clear) continue;
    const auto first =
        std::ranges::lower_bound(items, view, {}, [](const auto& item) { return item.state.view; });
    if (first != items.begin())
      covers_.push_back({std::size_t(first - items.begin()), PixelArea::Of(list.TargetSize()), false});
  }
}

void Occluders::Uncovered(std::size_t index, const PixelArea& area, std::vector<PixelArea>& left) const {
  left.assign(1, area);
  auto cover = std::ranges::upper_bound(covers_, index, {}, &Cover::before);
  for (; cover != covers_.end() && !left.empty() && left.size() <= kMostPieces; ++cover)
    Subtract(left, cover->area);
}

ShownFrom Occluders::FirstShown(const PixelArea& area) const {
  const auto cover = std::ranges::find_if(covers_.rbegin(), covers_.rend(),
                                          [&](const Cover& it) { return it.area.Around(area) == it.area; });
  if (cover == covers_.rend()) return {};
  return {cover->before, cover->isItem};
}

}  // namespace engine
