#pragma once

#include <string>

#include "engine/render/images/artwork.h"

namespace engine {

/// The parts of a picture that keep their size when it is sliced, in its own units.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Border&) const = default;
};

/// What the root element of an SVG document says about it.
struct SvgRoot {
  Vec2 size;
  Border border;           ///< From `data-border="left top right bottom"`.
  Vec2 pivot{0.5F, 0.5F};  ///< From `data-pivot="x y"`.
  std::size_t start = 0;   ///< Where the element's opening tag lies in the document.
  std::size_t end = 0;

  /// Throws, saying what was expected, when the element or its size is missing or a number is wrong.
  static SvgRoot Read(std::string_view document);
};

/// An SVG document. Only its root element is read until pixels are needed.
class SvgArtwork final : public Artwork {
 public:
  SvgArtwork(std::string document, const SvgRoot& root);

  Bitmap Rasterise(Vec2Int pixels) const override;

 private:
  std::string document_;
  SvgRoot root_;
};

}  // namespace engine
