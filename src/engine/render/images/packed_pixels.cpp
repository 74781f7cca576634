#include "engine/render/images/packed_pixels.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint32_t kRepeat = 1U << 31;
/// A shorter repeat costs as much as the same colours written out.
constexpr std::ptrdiff_t kShortestRepeat = 3;
constexpr std::ptrdiff_t kLongestLiterals = 4096;

}  // namespace

PackedPixels::PackedPixels(const Bitmap& bitmap) : size_(bitmap.Size()) {
  const Color32* const first = bitmap.Data();
  const Color32* const end = first + std::ptrdiff_t{size_.x} * size_.y;
  const auto word = [](const Color32* pixel) { return std::bit_cast<std::uint32_t>(*pixel); };
  // Each pixel takes a word at most, and each row of literals one more; what is left over is given back.
  words_.reserve(std::size_t(end - first) + std::size_t(end - first) / kLongestLiterals + 1);
  const Color32* literals = first;
  for (const Color32* pixel = first; pixel != end;) {
    const std::uint32_t colour = word(pixel);
    const Color32* run = pixel + 1;
    while (run != end && word(run) == colour) ++run;
    if (run - pixel >= kShortestRepeat) {
      AddLiterals(literals, pixel);
      words_.push_back(kRepeat | std::uint32_t(run - pixel));
      words_.push_back(colour);
      literals = run;
    }
    pixel = run;
  }
  AddLiterals(literals, end);
  words_.shrink_to_fit();
}

/// In rows of a bounded length, so that a head word never needs the repeat bit for its count.
void PackedPixels::AddLiterals(const Color32* first, const Color32* last) {
  while (first != last) {
    const std::ptrdiff_t count = std::min(last - first, kLongestLiterals);
    words_.push_back(std::uint32_t(count));
    const std::size_t at = words_.size();
    words_.resize(at + count);
    std::memcpy(&words_[at], first, count * sizeof(Color32));
    first += count;
  }
}

Bitmap PackedPixels::Unpack() const {
  Bitmap bitmap(size_);
  Color32* out = bitmap.Data();
  for (std::size_t at = 0; at < words_.size();) {
    const std::uint32_t head = words_[at++];
    const std::uint32_t count = head & ~kRepeat;
    if (head & kRepeat) {
      out = std::fill_n(out, count, std::bit_cast<Color32>(words_[at++]));
    } else {
      std::memcpy(static_cast<void*>(out), &words_[at], count * sizeof(Color32));
      out += count;
      at += count;
    }
  }
  return bitmap;
}

}  // namespace engine
