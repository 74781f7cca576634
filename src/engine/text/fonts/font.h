#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/text/fonts/font_face.h"

namespace engine {

class GlyphArtwork;
struct ContentFile;

/// A .ttf or .otf file.
class Font final : public Asset {
 public:
  static std::unique_ptr<Asset> Import(const ContentFile& file);

  explicit Font(std::string bytes) : face_(std::make_shared<FontFace>(std::move(bytes))) {}

  const FontFace& Face() const { return *face_; }
  bool HasCharacter(char32_t character) const { return face_->HasCharacter(character); }

  /// The glyph grown by `spread` ems; null for a blank. It lasts as long as the font.
  const GlyphArtwork* ArtworkOf(GlyphId glyph, float spread) const;

 private:
  std::shared_ptr<const FontFace> face_;
  mutable std::unordered_map<std::uint64_t, std::shared_ptr<GlyphArtwork>> artworks_;
};

}  // namespace engine
