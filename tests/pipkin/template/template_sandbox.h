#pragma once

#include "pipkin/pipkin_sandbox.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/tween/tween.h"

namespace test {

/// The template's own modules, whose test ads load a second after the start.
class TemplateSandbox : public PipkinSandbox {
 public:
  explicit TemplateSandbox(const SandboxOptions& options = {})
      : PipkinSandbox(options, "Template/InitSettings") {
    RunFrames();
  }

  /// Waits until the ads have loaded, and puts the banner out of the way.
  void AwaitAds() {
    Pipkin::AdsManager::DisableBanner();
    Wait(1.1);
  }
  /// Closes the test video that is showing.
  void EndVideo(bool watched) { TapButton(watched ? "GET REWARD" : "CLOSE"); }
};

/// One launch on `data`, that many seconds after ten o'clock, which ends by losing the focus.
inline void LaunchTemplate(const TemporaryFolder& data, double seconds,
                           const std::function<void(TemplateSandbox&)>& play) {
  InOwnProcess([&] {
    TemplateSandbox game({.dataFolder = data.Path(),
                          .localTime = SandboxOptions().localTime.AddSeconds(seconds),
                          .utcOffset = engine::TimeSpan::FromHours(2)});
    play(game);
    game.Do("pause");
  });
}

}  // namespace test
