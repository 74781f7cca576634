/*
 * Turns picture files into sprites and draws them. The importers wrap decoded pixels or SVG text
 * in an artwork, which the sprite shares and the draw list receives. Registering them ties each
 * file ending to its importer. A sprite draws as a plain quad until it is given triangles, and
 * then as a mesh.
 */
#include "engine/render/sprites/sprite.h"

#include "engine/assets/assets.h"
#include "engine/assets/importers.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

std::unique_ptr<Asset> ImportDrawing(const ContentFile& file) {
  std::string document = file.ReadBytes();
  const SvgRoot root = SvgRoot::Read(document);
  auto sprite = std::make_unique<Sprite>(std::make_shared<SvgArtwork>(std::move(document), root));
  sprite->border = root.border;
  sprite->pivot = root.pivot;
  // Warming is skipped where there is no render system.
  if (auto* rendering = FindSystem<RenderSystem>()) rendering->Warm(*sprite->Art());
  return sprite;
}

std::unique_ptr<Asset> ImportPixels(const ContentFile& file) {
  std::optional<Bitmap> pixels = Bitmap::Decode(file.ReadBytes());
  if (!pixels) throw std::runtime_error("expected a PNG or JPEG picture");
  return std::make_unique<Sprite>(std::make_shared<BitmapArtwork>(std::move(*pixels)));
}

}  // namespace

Ref<Sprite> Sprite::Create(const Texture& texture, Vec2 pivot, float pixelsPerUnit) {
  const Ref<Sprite> sprite = Assets::Create<Sprite>(texture.Art()->shared_from_this());
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

void Sprite::OverrideGeometry(std::vector<Vec2> points, std::vector<std::uint16_t> triangles) {
  const auto isMissing = [&](std::uint16_t index) { return index >= points.size(); };
  // With 4 points the indices 0 to 3 pass and 4 is refused. An empty list passes too, and brings
  // the rectangle back. A refusal leaves the old outline in place.
  if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isMissing)) {
    return LogError("The triangles given to the sprite {} do not fit its points", LogName());
  }
  points_ = std::move(points);
  triangles_ = std::move(triangles);
}

void Sprite::Draw(DrawList& list, Color color) const {
  if (triangles_.empty()) return list.AddQuad(Art(), Bounds(), color);
  // One buffer serves all sprites and keeps its capacity between calls, so two threads must not
  // draw at once.
  static std::vector<Vertex> vertices;
  vertices.clear();
  for (const Vec2& point : points_) {
    // In a 200 by 100 sprite with a centred pivot and 100 pixels per unit, point (0, 0) lands at
    // (-1, -0.5) and point (200, 100) at (1, 0.5).
    vertices.push_back({{Bounds().Min() + point / pixelsPerUnit, 0},
                        glm::clamp(point / Size(), 0.0F, 1.0F),
                        Color32::From(color)});
  }
  list.AddMesh(Art(), Vec2(1 / pixelsPerUnit), vertices, triangles_);
}

void RegisterSpriteImporters() {
  RegisterImporter(".svg", ImportDrawing);
  RegisterImporter(".png", ImportPixels);
  RegisterImporter(".jpg", ImportPixels);
}

}  // namespace engine
