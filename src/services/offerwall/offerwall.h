#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/service.h"

namespace services {

/// A named place for the offerwall's content.
struct OfferwallPlacement {
  std::string name;
  /// What the request that is being reported found.
  bool hasContent = false;
};

/// A list of advertisers' offers, which pay in a currency that the service keeps.
class Offerwall : public Service {
 public:
  using PlacementEvent = engine::Event<const OfferwallPlacement&>;
  /// The currency's name, and a number of it.
  using CurrencyEvent = engine::Event<const std::string&, int>;
  using ErrorEvent = engine::Event<const std::string&>;
  /// Tells the service that the game has dealt with what the content asked for.
  using Completion = engine::Callback<>;

  engine::Event<> connected;
  /// A code and a message.
  engine::Event<int, const std::string&> connectFailed;

  PlacementEvent requestSucceeded;
  engine::Event<const OfferwallPlacement&, const std::string&> requestFailed;
  PlacementEvent contentReady;
  PlacementEvent contentShown;
  PlacementEvent contentDismissed;
  /// The content asks the game to sell the product of that id.
  engine::Event<Completion, const std::string&> purchaseRequested;
  /// The content asks the game to give that many of the item of that id.
  engine::Event<Completion, const std::string&, int> rewardRequested;

  // All but `currencyEarned` give the balance.
  CurrencyEvent currencyAwarded;
  ErrorEvent awardFailed;
  CurrencyEvent currencySpent;
  ErrorEvent spendFailed;
  CurrencyEvent balanceReceived;
  ErrorEvent balanceFailed;
  CurrencyEvent currencyEarned;

  virtual void Connect(const std::string& sdkKey) = 0;
  virtual bool IsConnected() const = 0;
  virtual void RequestBalance() = 0;

  virtual std::optional<OfferwallPlacement> CreatePlacement(const std::string& name) = 0;
  virtual void RequestContent(const OfferwallPlacement& placement) = 0;
  virtual void ShowContent(const OfferwallPlacement& placement) = 0;
};

}  // namespace services
