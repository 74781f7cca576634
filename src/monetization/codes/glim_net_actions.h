#pragma once

#include "engine/scene/component.h"

/// Sends an older promo code to the web server. `NetState` announces the outcome.
class GlimNetActions : public engine::Component {
 public:
  // It reads as none once its world has gone.
  static inline engine::Ref<GlimNetActions> instance;

  /// Does nothing without a code, this game's name from `GlimCrossActions`, or an `HttpRequestCore`.
  void CallPromoCode(const std::string& promoCode);

 private:
  void OnCreate() override;
};
