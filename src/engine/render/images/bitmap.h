#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// A colour in four bytes, as pictures and vertices store it.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  static std::uint8_t Byte(float share) {
    return share > 0 ? std::uint8_t(std::lround(Clamp01(share) * 255)) : 0;
  }

  Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0F); }
  bool operator==(const Color32&) const = default;
};

/// Pixels in memory, not premultiplied. As in picture files, row 0 is the top one.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2Int size, Color32 fill = {});

  /// Reads a PNG or JPEG file's bytes; none when they are neither, or damaged.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  /// Draws an SVG document at the size that its root element gives; none when it cannot be read.
  static std::optional<Bitmap> FromSvg(std::string_view document);

  /// The bytes of a PNG file. Throws when the bitmap is empty.
  std::string EncodePng() const;

  Vec2Int Size() const { return size_; }
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  bool IsEmpty() const { return pixels_.empty(); }

  Color32& At(int x, int y) { return pixels_[std::size_t(y) * size_.x + x]; }
  const Color32& At(int x, int y) const { return pixels_[std::size_t(y) * size_.x + x]; }
  Color32* Data() { return pixels_.data(); }
  const Color32* Data() const { return pixels_.data(); }

  /// A copy of an area. What lies outside this bitmap is clear.
  Bitmap Crop(Vec2Int topLeft, Vec2Int size) const;

  /// Turns the picture upside down.
  void FlipRows();

  bool operator==(const Bitmap&) const = default;

 private:
  Vec2Int size_;
  std::vector<Color32> pixels_;
};

}  // namespace engine
