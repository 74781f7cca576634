#include "engine/text/fonts/font_face.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/render/images/bitmap.h"

namespace engine {
namespace {

/// Outlines are loaded and stroked this finely, and only then scaled to their pixels.
constexpr int kOutlinePixelsPerEm = 256;
constexpr float kSubpixels = 64;
constexpr float kOutlineUnitsPerEm = kOutlinePixelsPerEm * kSubpixels;
/// An outline this thick would leave only pinholes inside its letters, so it leaves none.
constexpr float kSolidSpread = 0.08F;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;
using Coverage = std::vector<std::uint8_t>;

void Require(FT_Error error) {
  if (error) throw std::runtime_error("expected a sound TrueType or OpenType font");
}

OwnedGlyph LoadOutline(FT_Face face, GlyphId id) {
  Require(FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
  FT_Glyph glyph = nullptr;
  Require(FT_Get_Glyph(face->glyph, &glyph));
  return OwnedGlyph(glyph);
}

/// The track of a round pen along the glyph's edges.
OwnedGlyph Stroke(FT_Glyph glyph, float radius) {
  FT_Stroker stroker = nullptr;
  Require(FT_Stroker_New(glyph->library, &stroker));
  const Owned<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
  FT_Stroker_Set(stroker, std::lround(radius * kOutlineUnitsPerEm), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  Require(FT_Glyph_Stroke(&glyph, stroker, false));
  return OwnedGlyph(glyph);
}

Coverage Cover(OwnedGlyph glyph, const Rect& area, Vec2Int pixels) {
  FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
  const Vec2 scale = Vec2(pixels) * kSubpixels / area.Size();
  for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
    const Vec2 placed = (Vec2(point.x, point.y) / kOutlineUnitsPerEm - area.Min()) * scale;
    point = {std::lround(placed.x), std::lround(placed.y)};
  }
  Coverage coverage(std::size_t(pixels.x) * pixels.y);
  const FT_Bitmap target{unsigned(pixels.y), unsigned(pixels.x), pixels.x, coverage.data(), 256,
                         FT_PIXEL_MODE_GRAY};
  Require(FT_Outline_Get_Bitmap(glyph->library, &outline, &target));
  return coverage;
}

void AddCoverage(Bitmap& bitmap, const Coverage& coverage) {
  Color32* pixel = bitmap.Data();
  for (const std::uint8_t share : coverage) {
    pixel->a += share * (255 - pixel->a) / 255;
    ++pixel;
  }
}

/// Makes solid all that cannot be reached from the corner without crossing solid pixels.
void FillHoles(Bitmap& bitmap) {
  Bitmap filled(bitmap.Size(), {255, 255, 255, 255});
  for (std::vector<Vec2Int> open{{0, 0}}; !open.empty();) {
    const Vec2Int at = open.back();
    open.pop_back();
    const bool isInside = at.x >= 0 && at.y >= 0 && at.x < bitmap.Width() && at.y < bitmap.Height();
    if (!isInside || filled.At(at.x, at.y) == bitmap.At(at.x, at.y)) continue;
    filled.At(at.x, at.y) = bitmap.At(at.x, at.y);
    open.insert(open.end(), {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
  }
  bitmap = std::move(filled);
}

}  // namespace

struct FontFace::Libraries {
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
  Owned<FT_FaceRec, FT_Done_Face> face;
  Owned<hb_font_t, hb_font_destroy> shaper;

  explicit Libraries(const std::string& bytes) {
    FT_Library library = nullptr;
    Require(FT_Init_FreeType(&library));
    freeType.reset(library);
    FT_Face opened = nullptr;
    Require(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), FT_Long(bytes.size()),
                               0, &opened));
    face.reset(opened);
    Require(!FT_IS_SCALABLE(opened) || FT_Set_Pixel_Sizes(opened, 0, kOutlinePixelsPerEm));

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    shaper.reset(hb_font_create(tables.get()));
  }
};

FontFace::FontFace(std::string bytes)
    : bytes_(std::move(bytes)),
      libraries_(std::make_unique<Libraries>(bytes_)),
      emsPerUnit_(1.0F / libraries_->face->units_per_EM),
      ascent_(libraries_->face->ascender * emsPerUnit_),
      descent_(-libraries_->face->descender * emsPerUnit_) {}

FontFace::~FontFace() = default;

bool FontFace::HasCharacter(char32_t character) const {
  return FT_Get_Char_Index(libraries_->face.get(), character) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
  static constexpr hb_feature_t kNoLigatures[] = {
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0,
                      -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(libraries_->shaper.get(), buffer.get(), kNoLigatures, std::size(kNoLigatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {infos[i].codepoint, int(infos[i].cluster),
                 Vec2(places[i].x_offset, places[i].y_offset) * emsPerUnit_,
                 places[i].x_advance * emsPerUnit_};
  }
  return glyphs;
}

Rect FontFace::Bounds(GlyphId glyph) const {
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(libraries_->shaper.get(), glyph, &ink);
  return Rect::FromCorners(Vec2(ink.x_bearing, ink.y_bearing + ink.height) * emsPerUnit_,
                           Vec2(ink.x_bearing + ink.width, ink.y_bearing) * emsPerUnit_);
}

Bitmap FontFace::Rasterise(GlyphId glyph, float spread, const Rect& area, Vec2Int pixels) const {
  Bitmap bitmap(pixels, {255, 255, 255, 0});
  OwnedGlyph outline = LoadOutline(libraries_->face.get(), glyph);
  if (spread > 0) AddCoverage(bitmap, Cover(Stroke(outline.get(), spread), area, pixels));
  AddCoverage(bitmap, Cover(std::move(outline), area, pixels));
  if (spread >= kSolidSpread) FillHoles(bitmap);
  return bitmap;
}

}  // namespace engine
