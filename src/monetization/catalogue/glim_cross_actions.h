#pragma once

#include "engine/scene/component.h"

namespace engine {
class WebRequest;
}
class GlimCrossInterstatial;

/// Fetches the catalogue when it is created, unless a fresh one is cached. It is kept across scenes.
class GlimCrossActions : public engine::Component {
 public:
  static void Describe(engine::Type<GlimCrossActions>& type);

  // It reads as none once its world has gone.
  static inline engine::Ref<GlimCrossActions> Instance;
  /// Searches the loaded scenes while `Instance` is none.
  static engine::Ref<GlimCrossActions> instance();

  bool downloadOnEnable = false;
  engine::Ref<engine::SceneObject> crossPromoBanners;

  /// The interstitial's `gameName`; empty, with a warning, without one.
  std::string GameName() const;
  /// Does nothing without an `HttpRequestCore`.
  void GetGames();
  void OnGetResponse(const engine::WebRequest& request);

 private:
  void OnCreate() override;

  engine::Ref<GlimCrossInterstatial> hInsertitial_;
};
