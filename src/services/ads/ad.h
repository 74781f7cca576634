#pragma once

#include "engine/core/event.h"
#include "services/ads/ad_records.h"

namespace services {

/// One slot for ads of one format. The mediation owns it until `Destroy`.
class Ad : public engine::Object {
 public:
  using Report = engine::Event<const AdInfo&>;
  using Failure = engine::Event<const AdError&>;

  Report loaded;
  Failure loadFailed;
  Report displayed;
  Failure displayFailed;
  /// The impression has been counted, at the revenue that the report gives.
  Report paid;
  Report clicked;
  Report closed;
  /// A rewarded video was watched to its end. This may come before or after `closed`.
  engine::Event<const Placement&> rewarded;

  virtual void RemoveListenersOf(engine::Ref<engine::Object> owner);

  virtual void Load() = 0;
  /// Takes it off the screen; no event follows, and every `Ref` to it reads as none.
  virtual void Destroy() = 0;
};

/// An ad that covers the game until it is closed. Showing uses up what was loaded.
class FullScreenAd : public Ad {
 public:
  virtual bool IsReady() const = 0;
  virtual void Show(const std::string& placement = {}) = 0;
};

class BannerAd : public Ad {
 public:
  Report expanded;
  Report collapsed;
  Report leftApplication;

  void RemoveListenersOf(engine::Ref<engine::Object> owner) override;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Whether a new ad is loaded from time to time, as it is at first.
  virtual void SetAutoRefresh(bool refreshes) = 0;
};

}  // namespace services
