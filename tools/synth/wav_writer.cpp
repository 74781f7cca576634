/*
 * Builds a WAV file in memory from nested chunks, each a name of four letters, the size of its
 * body and the body itself.
 */
#include "synth/wav_writer.h"

#include <cstdint>

namespace synth {
namespace {

constexpr int kChannels = 2;
// Two channels of two bytes each; this must change along with the channels or the sample size.
constexpr int kFrameBytes = 4;

/// Little-endian.
void Append(std::string& bytes, int size, std::int64_t value) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The name is a copy, so it can grow into the chunk's header. The bodies built here have even
// sizes, so none needs the format's padding byte.
std::string Chunk(std::string name, const std::string& body) {
  Append(name, 4, std::ssize(body));
  return name + body;
}

std::string Format() {
  std::string format;
  Append(format, 2, 1);  // Plain integer samples.
  Append(format, 2, kChannels);
  Append(format, 4, kSampleRate);
  Append(format, 4, std::int64_t{kSampleRate} * kFrameBytes);
  Append(format, 2, kFrameBytes);
  Append(format, 2, 16);  // Bits in a sample.
  return format;
}

}  // namespace

std::string EncodeWav(const Stereo& sound) {
  std::string data;
  for (size_t i = 0; i < sound.Size(); ++i) {
    // Left comes before right in each frame. A sample of 1 becomes 32767 and -1 becomes -32767.
    for (const float sample : {sound.left[i], sound.right[i]})
      Append(data, 2, std::lround(sample * INT16_MAX));
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", data));
}

}  // namespace synth
