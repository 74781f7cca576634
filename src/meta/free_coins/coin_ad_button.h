#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// The store's offer of Coins for a video. Once the batch is used up, it counts down to the refill.
class CoinADButton : public engine::Component {
 public:
  static constexpr std::string_view FreeCoinsDescriptionKey = "FreeCoins_Title";

  static void Describe(engine::Type<CoinADButton>& type);

  /// Shown while there are videos left.
  engine::Ref<engine::SceneObject> groupTexts;
  /// Shown when there are none.
  engine::Ref<engine::SceneObject> disableFilter;
  engine::Ref<engine::Label> disableTimerText;

  void WatchFreeCoinsAD();
  void OnRemainingAdsUpdate(int watched, int max);
  void UpdateTimer(int seconds);
  void SetDescriptionText();
  void OnLanguageChanged() { SetDescriptionText(); }

 private:
  void OnEnable() override;
  void OnStart() override;

  /// Not used.
  engine::Ref<engine::Label> coinsText_;
  engine::Ref<engine::Label> remainginAdsText_;
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Label> freeCoinsDescription_;
};
