/*
 * Walks a WAV file's chunks up to the samples, checking the format on the way, and throws
 * `std::runtime_error` for what it cannot use. It notes where the samples lie and how many frames
 * there are, but loads them only if the sound is shorter than `streamedFrom` seconds.
 */
#include "engine/audio/waveform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are read as they lie in the file");

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kBitsPerSample = 16;

std::uint32_t ReadNumber(std::istream& in, int bytes) {
  std::array<unsigned char, 4> digits{};
  in.read(reinterpret_cast<char*>(digits.data()), bytes);
  if (!in) throw std::runtime_error("expected a WAV file, but it ends early");
  std::uint32_t number = 0;
  // The lowest byte comes first in the file, so it goes in last: hex 80 BB gives BB80, which is
  // 48000. `bytes` must not exceed the 4 in `digits`.
  for (int i = bytes - 1; i >= 0; --i) number = number << 8 | digits[i];
  return number;
}

std::string ReadTag(std::istream& in) {
  std::string tag(4, '\0');
  if (!in.read(tag.data(), 4)) throw std::runtime_error("expected a WAV file, but it ends early");
  return tag;
}

void CheckFormat(std::istream& in) {
  const std::uint32_t encoding = ReadNumber(in, 2), channels = ReadNumber(in, 2), rate = ReadNumber(in, 4);
  in.ignore(6);  // Bytes per second and per frame follow from the rest.
  const std::uint32_t bits = ReadNumber(in, 2);
  if (encoding != kPcm || channels != AudioOutput::kChannels || rate != AudioOutput::kSampleRate ||
      bits != kBitsPerSample) {
    throw std::runtime_error("expected 16-bit stereo samples at 48000 Hz");
  }
}

}  // namespace

Waveform::Waveform(std::filesystem::path file, double streamedFrom) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  if (!in) throw std::runtime_error("the file cannot be read");
  const std::string riff = ReadTag(in);
  ReadNumber(in, 4);  // The file's length, which the chunks give again.
  if (riff != "RIFF" || ReadTag(in) != "WAVE") throw std::runtime_error("expected a WAV file");
  bool formatSeen = false;
  // Ends at the samples, or by a throw from `ReadTag` when the file runs out.
  for (;;) {
    const std::string tag = ReadTag(in);
    const std::uint32_t size = ReadNumber(in, 4);
    const std::streamoff start = in.tellg();
    if (tag == "data") {
      if (!formatSeen) throw std::runtime_error("expected a WAV file with its format before its samples");
      dataOffset_ = start;
      // A file cut short keeps what it has.
      const auto bytes = std::min<std::uintmax_t>(size, std::filesystem::file_size(file_) - start);
      // Rounds down to whole stereo frames of 4 bytes: 10 bytes give 2.
      frames_ = bytes / (AudioOutput::kChannels * sizeof(std::int16_t));
      break;
    }
    if (tag == "fmt ") {
      CheckFormat(in);
      formatSeen = true;
    }
    // Counted from the chunk's start, so it does not matter how much `CheckFormat` read. A size of
    // 5 skips 6.
    in.seekg(start + size + size % 2);  // Chunks keep to even bytes.
  }
  // Voices and streams take positions modulo the frame count, so it must not be 0.
  if (frames_ == 0) throw std::runtime_error("expected a WAV file with samples");
  // A long sound leaves `samples_` empty, and `WaveStream` reads it from the data offset instead.
  if (Seconds() >= streamedFrom) return;
  samples_.resize(frames_ * AudioOutput::kChannels);
  in.read(reinterpret_cast<char*>(samples_.data()), static_cast<std::streamsize>(samples_.size() * 2));
  if (!in) throw std::runtime_error("expected a WAV file, but its samples end early");
}

}  // namespace engine
