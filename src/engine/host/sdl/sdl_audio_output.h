#pragma once

#include <cstdint>

#include "engine/host/audio_output.h"

namespace engine {

/// The system's default sound device. It starts and stops SDL's audio by itself.
class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override { SdlAudioOutput::Close(); }

  void Open(Filler filler) override;
  void Close() override;

 private:
  static void Fill(void* self, std::uint8_t* bytes, int size);
  std::uint32_t OpenDevice();

  Filler filler_;
  std::uint32_t device_ = 0;
};

}  // namespace engine
