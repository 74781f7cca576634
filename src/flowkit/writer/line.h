#pragma once

#include <string>

#include "engine/core/callback.h"

namespace engine {
class AudioClip;
}

namespace Flowkit {

/// One thing to say, and how.
struct Line {
  std::string text;
  /// Otherwise it is added to what stands there.
  bool clearPrevious = true;
  bool waitForInput = true;
  /// The dialog closes unless another line follows at once.
  bool fadeWhenDone = true;
  bool stopVoiceover = true;
  bool waitForVO = false;
  engine::Ref<engine::AudioClip> voiceOverClip;
  engine::Callback<> onComplete;
};

}  // namespace Flowkit
