/*
 * Plays an offerwall within the game and answers through the events of `Offerwall`. Requests are
 * posted with `Later`, so their events come in a later frame; the balance and new placements need
 * a connection first. Showing content opens a screen, whose answer becomes a dismissal and, if an
 * offer was taken, a payment into the stored balance.
 */
#include "services/offerwall/local/local_offerwall.h"

#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "services/local/service_screen.h"

namespace services {
namespace {

constexpr std::string_view kBalanceKey = "LocalOfferwall.Balance";

int Balance() { return engine::Preferences::GetInt(kBalanceKey); }

}  // namespace

std::optional<std::string> LocalOfferwall::Trouble() const {
  // The network is checked first, so its message hides `error` when both apply.
  if (!engine::Application::IsNetworkReachable()) return "No internet connection";
  return error;
}

void LocalOfferwall::Connect(const std::string& /*sdkKey*/) {
  Later({this, [this] {
           // A failed attempt returns before the flag is touched, so an earlier connection stays
           // in force.
           if (const auto trouble = Trouble()) return connectFailed.Invoke(1, *trouble);
           isConnected_ = true;
           connected.Invoke();
         }});
}

void LocalOfferwall::RequestBalance() {
  Later({this, [this] {
           if (!isConnected_) return balanceFailed.Invoke("Not connected");
           if (const auto trouble = Trouble()) return balanceFailed.Invoke(*trouble);
           balanceReceived.Invoke(kCurrency, Balance());
         }});
}

std::optional<OfferwallPlacement> LocalOfferwall::CreatePlacement(const std::string& name) {
  if (!isConnected_ || !createsPlacements) return std::nullopt;
  return OfferwallPlacement{name};
}

void LocalOfferwall::RequestContent(const OfferwallPlacement& placement) {
  Later({this, [this, name = placement.name] {
           if (const auto trouble = Trouble()) return requestFailed.Invoke({name}, *trouble);
           // A request that finds no content still succeeds, with `hasContent` false;
           // `contentReady` then does not follow.
           requestSucceeded.Invoke({name, hasContent});
           if (hasContent) contentReady.Invoke({name, true});
         }});
}

void LocalOfferwall::ShowContent(const OfferwallPlacement& placement) {
  Later({this, [this, placement] { Open(placement); }});
}

void LocalOfferwall::Open(const OfferwallPlacement& placement) {
  // While a screen is open, another request to show content is dropped without an event.
  if (screen_) return;
  const auto answered = [this, placement](bool tookOffer) {
    Later({this, [this, placement, tookOffer] { OnDismissed(placement, tookOffer); }});
  };
  screen_ = ServiceScreen::Show("offerwall", {this, answered});
  screen_->SetText("Amount", std::to_string(Balance()));
  contentShown.Invoke(placement);
}

void LocalOfferwall::OnDismissed(const OfferwallPlacement& placement, bool tookOffer) {
  contentDismissed.Invoke(placement);
  if (!tookOffer) return;
  // The new balance is stored before the event, so a listener that reads it sees the sum: from 10
  // points, 15 are stored and the event carries 5.
  engine::Preferences::SetInt(kBalanceKey, Balance() + kPointsPerOffer);
  currencyEarned.Invoke(kCurrency, kPointsPerOffer);
}

}  // namespace services
