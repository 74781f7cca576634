#pragma once

#include <string>

#include "engine/core/async_operation.h"
#include "shell/audio/audio_item.h"

namespace Glimmerbark::AudioManagement {

/// A sound that was asked for by name. It is done once the sound has started, or is known not to.
class SoundRequest final : public engine::AsyncOperation {
 public:
  SoundId Id() const { return id_; }
  /// Why the clip could not be loaded; else empty.
  const std::string& Error() const { return error_; }

  void Complete(SoundId id, std::string error = {}) {
    id_ = id;
    error_ = std::move(error);
    Finish();
  }

 private:
  SoundId id_ = 0;
  std::string error_;
};

}  // namespace Glimmerbark::AudioManagement
