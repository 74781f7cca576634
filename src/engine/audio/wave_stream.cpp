/*
 * Keeps a ring of samples between a file and the device with two growing counters: `Fill` alone
 * moves `written_`, and `Release` alone moves `released_`. A count modulo the ring's size gives
 * its slot; offset by the first frame and taken modulo the waveform's length, it gives the place
 * in the file.
 */
#include "engine/audio/wave_stream.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kChannels = AudioOutput::kChannels;
constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

}  // namespace

WaveStream::WaveStream(std::shared_ptr<const Waveform> waveform, std::size_t firstFrame)
    : waveform_(std::move(waveform)),
      firstFrame_(firstFrame % waveform_->Frames()),
      file_(waveform_->File(), std::ios::binary),
      ring_(kRingFrames * kChannels) {
  Fill();
}

void WaveStream::Fill() {
  // Pairs with the store in `Release`, so the device is done with a slot before it is overwritten.
  const std::uint64_t released = released_.load(std::memory_order_acquire);
  // The device has gone past what was read, so reading resumes where it is.
  std::uint64_t written = std::max(written_.load(std::memory_order_relaxed), released);
  const std::uint64_t end = released + kRingFrames;
  while (written < end) {
    const std::size_t inFile = (firstFrame_ + written) % waveform_->Frames();
    const std::size_t inRing = written % kRingFrames;
    // One read stops at the free room, the end of the file's samples or the end of the ring. With
    // 300000 frames from 299000 on, the first read takes 1000 and the next the other 261144.
    const std::size_t frames =
        std::min<std::uint64_t>({end - written, waveform_->Frames() - inFile, kRingFrames - inRing});
    ReadFromFile(written, frames);
    written += frames;
  }
  // Published once the samples are in place, so `Read` finds them complete.
  written_.store(written, std::memory_order_release);
}

void WaveStream::ReadFromFile(std::uint64_t count, std::size_t frames) {
  const std::size_t inFile = (firstFrame_ + count) % waveform_->Frames();
  std::int16_t* const to = &ring_[count % kRingFrames * kChannels];
  // A read that ran short leaves the stream failed, and `seekg` would then do nothing.
  file_.clear();
  file_.seekg(waveform_->DataOffset() + static_cast<std::streamoff>(inFile * kFrameBytes));
  file_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(frames * kFrameBytes));
  const auto got =
      static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0)) / sizeof(std::int16_t);
  std::fill(to + got, to + frames * kChannels, std::int16_t{0});
}

bool WaveStream::Read(std::uint64_t count, std::int16_t* frame) const {
  if (count < released_.load(std::memory_order_relaxed) ||
      count >= written_.load(std::memory_order_acquire)) {
    return false;
  }
  const std::int16_t* const from = &ring_[count % kRingFrames * kChannels];
  std::copy_n(from, kChannels, frame);
  return true;
}

void WaveStream::Release(std::uint64_t count) {
  if (count > released_.load(std::memory_order_relaxed)) released_.store(count, std::memory_order_release);
}

}  // namespace engine
