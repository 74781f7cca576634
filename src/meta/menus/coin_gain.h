#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

/// Lets a counter celebrate: it calls out when the player's Coins rise while its window is showing.
class CoinGain : public engine::Component {
 public:
  static void Describe(engine::Type<CoinGain>& type);

  engine::CallList<> onGain;

 private:
  void OnStart() override;
  void OnCurrencyUpdated();

  int coins_ = 0;
};
