#pragma once

#include "engine/assets/asset.h"
#include "engine/render/images/artwork.h"

namespace engine {

/// A picture as an asset. Every picture file loads as a `Sprite`, which is one of these.
class Texture : public Asset {
 public:
  // Each stays until it is given to `Destroy`.
  static Ref<Texture> Create(Bitmap pixels);
  /// A single white pixel.
  static Ref<Texture> CreateWhite();
  /// From the bytes of a PNG or JPEG file; none when they are not that.
  static Ref<Texture> Decode(std::string_view bytes);

  explicit Texture(std::shared_ptr<const Artwork> art) : art_(std::move(art)) {}

  const Artwork* Art() const { return art_.get(); }

  /// In pixels; for a drawing, in its own units.
  Vec2 Size() const { return art_->Size(); }
  int Width() const { return int(std::ceil(Size().x)); }
  int Height() const { return int(std::ceil(Size().y)); }

  /// A copy to read, encode or change; a drawing is rasterised at its own size.
  Bitmap Pixels() const { return art_->Rasterise({Width(), Height()}); }

  /// Replaces the picture, and its size with it.
  void SetPixels(Bitmap pixels);

 private:
  std::shared_ptr<const Artwork> art_;
};

}  // namespace engine
