/*
 * Finds a picture's width and height by reading a few bytes of its header. The signature decides
 * the way: a PNG keeps both numbers at fixed offsets, while a JPEG is walked segment by segment
 * through `NumberAt`.
 */
#include "engine/render/images/picture_header.h"

#include <limits>

namespace engine {
namespace {

/// A big-endian number; 0 when the bytes end before it does.
int NumberAt(std::string_view bytes, std::size_t at, std::size_t length) {
  std::int64_t number = 0;
  if (at + length > bytes.size()) return 0;
  for (const unsigned char byte : bytes.substr(at, length)) number = number << 8 | byte;
  return int(std::min<std::int64_t>(number, std::numeric_limits<int>::max()));
}

/// Walks the segments up to the one that starts the frame.
std::optional<Vec2Int> JpegSize(std::string_view bytes) {
  // A segment's length counts its own two bytes but not the marker's, hence the 2 added: a marker
  // at 2 with length 16 leads to 20. Past the end `NumberAt` gives 0, which is no marker, so the
  // walk stops.
  for (std::size_t at = 2;; at += 2 + NumberAt(bytes, at + 2, 2)) {
    const int marker = NumberAt(bytes, at, 2);
    if (marker >= 0xFFC0 && marker <= 0xFFC2)
      return Vec2Int(NumberAt(bytes, at + 7, 2), NumberAt(bytes, at + 5, 2));
    const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
    const bool isRemark = marker >= 0xFFE0 && marker <= 0xFFFE;
    if (!isTable && !isRemark) return std::nullopt;
  }
}

}  // namespace

std::optional<Vec2Int> DeclaredPictureSize(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
  // The `sv` suffix keeps the zero bytes; a plain literal would end at the first.
  if (!bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return std::nullopt;
  return Vec2Int(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
}

}  // namespace engine
