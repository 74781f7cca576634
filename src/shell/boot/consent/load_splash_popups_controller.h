#pragma once

#include "online/firebase/singleton.h"

namespace Glimmerbark::VeziRivezurev {
class SplashScreenController;
}

/// Carries the boot splash's prompts into the next scene.
class LoadSplashPopupsController : public GlimFirebase::Singleton<LoadSplashPopupsController> {
 public:
  using Splash = Glimmerbark::VeziRivezurev::SplashScreenController;

  bool startLoading = false;

  void Init(engine::Ref<Splash> splash);
  void OnStartLoading() { startLoading = true; }

  /// Runs the prompts, then destroys the splash and this object. It ends at once if none were handed over.
  engine::Routine WaitToShowPopups();

 private:
  engine::Ref<Splash> splashScreenController_;
};
