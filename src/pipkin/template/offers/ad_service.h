#pragma once

#include "pipkin/core/simple_callback.h"

namespace Pipkin {

/// What offers, lives and the safe area need of the ad module, which sets `current` once it has started.
/// Until then there are no ads: a video is refused, and no banner takes room.
class AdService : public engine::Object {
 public:
  static inline engine::Ref<AdService> current;
  /// For the module to raise.
  static inline engine::Event<> ForcedAdDisabled;

  /// Calls back in a later frame with whether the reward was earned. A refusal shows the error toast.
  static void RequestVideo(SimpleBoolCallback onFinished);
  static bool NeedsRoomForBanner() { return current && current->HasBanner() && current->IsForcedAdEnabled(); }

  virtual void ShowRewardBasedVideo(SimpleBoolCallback onFinished, bool showErrorMessage) = 0;
  virtual bool HasBanner() const = 0;
  virtual bool IsForcedAdEnabled() const = 0;
  virtual void DisableForcedAd() = 0;
};

}  // namespace Pipkin
