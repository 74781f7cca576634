/*
 * Wraps decoded or given pixels in a shared artwork, which a texture holds.
 */
#include "engine/render/images/texture.h"

#include "engine/assets/assets.h"

namespace engine {

Ref<Texture> Texture::Create(Bitmap pixels) {
  return Assets::Create<Texture>(std::make_shared<BitmapArtwork>(std::move(pixels)));
}

Ref<Texture> Texture::CreateWhite() { return Create(Bitmap({1, 1}, Color32::From(Color::White()))); }

Ref<Texture> Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
  return pixels ? Create(std::move(*pixels)) : nullptr;
}

// Puts a new artwork in place of the old one, so a pointer got earlier from `Art()` may dangle
// afterwards.
void Texture::SetPixels(Bitmap pixels) { art_ = std::make_shared<BitmapArtwork>(std::move(pixels)); }

}  // namespace engine
