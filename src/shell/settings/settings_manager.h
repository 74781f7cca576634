#pragma once

#include "engine/scene/component.h"

/// An older haptics switch, kept in the preferences. The game obeys that of `SettingsController`.
class SettingsManager : public engine::Component {
 public:
  /// Makes one if there is none.
  static engine::Ref<SettingsManager> Instance();

  bool AreHapticsOn() const;
  void SetAreHapticsOn(bool on);

 private:
  void OnCreate() override;

  static inline engine::Ref<SettingsManager> instance_;
};
