#pragma once

#include "pipkin/pipkin_sandbox.h"
#include "pipkin/template/offers/ad_service.h"
#include "pipkin/tween/tween.h"

namespace test {

/// The template's own modules, with ads whose outcome the test decides.
class TemplateSandbox : public PipkinSandbox {
 public:
  struct ScriptedAds : Pipkin::AdService {
    void ShowRewardBasedVideo(Pipkin::SimpleBoolCallback onFinished, bool) override {
      Pipkin::Tween::NextFrame({this, [this, onFinished] { onFinished(watchedToTheEnd); }});
    }
    bool HasBanner() const override { return true; }
    bool IsForcedAdEnabled() const override { return forcedAds; }
    void DisableForcedAd() override {
      forcedAds = false;
      ForcedAdDisabled.Invoke();
    }

    bool watchedToTheEnd = true;
    bool forcedAds = true;
  };

  explicit TemplateSandbox(const SandboxOptions& options = {})
      : PipkinSandbox(options, "Template/InitSettings") {
    Pipkin::AdService::current = ads;
    RunFrames();
  }

  ScriptedAds ads;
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
