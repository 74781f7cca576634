#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/content_index.h"
#include "engine/audio/waveform.h"

namespace engine {

/// A sound, imported from a .wav file. Whatever is sounding plays on if the clip is unloaded, and a long one
/// keeps its file open until then.
class AudioClip final : public Asset {
 public:
  static std::unique_ptr<Asset> Import(const ContentFile& file) {
    return std::make_unique<AudioClip>(file.location);
  }

  explicit AudioClip(const std::filesystem::path& file) : waveform_(std::make_shared<Waveform>(file)) {}

  /// In seconds.
  float Length() const { return static_cast<float>(waveform_->Seconds()); }
  const std::shared_ptr<const Waveform>& GetWaveform() const { return waveform_; }

 private:
  std::shared_ptr<const Waveform> waveform_;
};

}  // namespace engine
