#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/events/readiness.h"
#include "puzzle/power_ups/pu_settings.h"

class PUTimer;

/// Carries out one power-up on the current level.
class PUBehavior : public engine::Component {
 public:
  void InitialiseSettings(PUSettings& settings) { settings_ = settings; }
  PUSettings& Settings() const { return *settings_; }

  /// From a successful `Activate` until its work is done.
  bool IsBusy() const { return isBusy_; }
  /// Whether its button has yet to show its present state.
  bool IsDirty() const { return isDirty_; }
  void SetDirty() { isDirty_ = true; }
  void OnRedrawn() { isDirty_ = false; }

  virtual void Init() {}
  /// Whether `Activate` would act now, and so what its button says: `Ready` only when a use would act and be
  /// taken; `Waiting`, drawn darker, while the level or a power-up is at work for a moment or a tip is up;
  /// `Off`, in the button's "cannot use" look, while there is nothing for it to act on until the next tile or
  /// level. It draws no random numbers, so that asking changes no run.
  engine::Readiness::State Offer() const;
  bool CanActivate() const { return Offer() == engine::Readiness::State::Ready; }
  /// Whether it acted. It acts only when `CanActivate`.
  virtual bool Activate() = 0;
  virtual std::string GetFloatingMessage() const { return settings_->floatingMessage; }
  /// Null unless it is one that lasts for a while.
  virtual std::shared_ptr<PUTimer> GetTimer() const { return nullptr; }
  /// The level is over: it drops whatever it was doing.
  virtual void ResetBehavior() {}

 protected:
  /// What this power-up says of the level as it stands; `Offer` adds what holds every power-up alike.
  virtual engine::Readiness::State OwnOffer() const = 0;
  void SetIsBusy(bool busy);
  /// Busy, and so is the level: no other power-up touches the board meanwhile.
  void BeginBoardWork();
  void EndBoardWork();

 private:
  engine::Ref<PUSettings> settings_;
  bool isBusy_ = false;
  bool isDirty_ = true;
};
