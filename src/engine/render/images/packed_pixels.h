#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/images/bitmap.h"

namespace engine {

/// A bitmap in runs, for pixels that wait in memory. Drawn art is mostly clear space and flat colour, so it
/// packs to a fraction of its size; noise costs at most a word in every few thousand pixels more.
class PackedPixels {
 public:
  PackedPixels() = default;
  explicit PackedPixels(const Bitmap& bitmap);

  Bitmap Unpack() const;
  bool IsEmpty() const { return words_.empty(); }
  std::size_t Bytes() const { return words_.size() * sizeof(std::uint32_t); }

 private:
  void AddLiterals(const Color32* first, const Color32* last);

  Vec2Int size_;
  /// A head word, whose top bit tells a repeated colour from a row of colours, and whose other bits count
  /// the pixels; then the one colour or all of them.
  std::vector<std::uint32_t> words_;
};

}  // namespace engine
