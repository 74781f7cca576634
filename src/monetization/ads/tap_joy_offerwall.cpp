/*
 * Connects the Tapjoy offerwall service to the game and opens its offers on request. OnEnable
 * subscribes the handlers and then starts a delayed connection; a successful connection asks for
 * the balance. ShowOfferwall only requests content, and the answer arrives in
 * HandlePlacementRequestSuccess, which shows it, or in HandlePlacementRequestFailure. Listeners
 * learn through onOfferwallLoadedS that the wait is over and through onOfferwallCreditAvaible what
 * was earned. Whether the player is a minor is checked before connecting, before requesting and
 * before showing.
 */
#include "monetization/ads/tap_joy_offerwall.h"

#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "foundation/keys/keys_file.h"
#include "online/privacy/ccpa.h"

namespace {

using engine::Log;
using services::Offerwall;
using services::OfferwallPlacement;

constexpr double kSecondsBeforeConnecting = 3;
constexpr std::size_t kSdkKeyLength = 60;

Offerwall& Service() { return services::Get<Offerwall>(); }

// The returned handler keeps the pointer, not a copy of the text, so pass a string literal or
// something that lives as long.
auto BalanceLogger(const char* handler) {
  return [handler](const std::string& name, int balance) {
    Log("Tapjoy. {}: currencyName: {}, balance: {}", handler, name, balance);
  };
}

auto ErrorLogger(const char* handler) {
  return [handler](const std::string& error) { Log("Tapjoy. {}: {}", handler, error); };
}

void HandleConnectSuccess() {
  Log("Tapjoy. Connect Success");
  Service().RequestBalance();
}

void HandleConnectFailed(int code, const std::string& message) {
  Log("Tapjoy. HandleConnectFailed, code: {}, message: {}", code, message);
}

// Only logs: the content is shown from HandlePlacementRequestSuccess, not from here.
void HandlePlacementContentReady(const OfferwallPlacement& placement) {
  Log("TJPlacement. HandlePlacementContentReady for placement: {}", placement.name);
  if (!placement.hasContent) Log("TJPlacement. no content");
}

// Completes the request at once and grants nothing; the same holds for reward requests below.
void HandleOnPurchaseRequest(const Offerwall::Completion& complete, const std::string& /*productId*/) {
  Log("TJPlacement. HandleOnPurchaseRequest");
  complete();
}

void HandleOnRewardRequest(const Offerwall::Completion& complete, const std::string& /*itemId*/,
                           int /*quantity*/) {
  Log("TJPlacement. HandleOnRewardRequest");
  complete();
}

void HandleGetCurrencyBalanceResponse(const std::string& name, int balance) {
  BalanceLogger("HandleGetCurrencyBalanceResponse")(name, balance);
  engine::Preferences::SetInt("currentEarnedCurrencyBalance", balance);
}

}  // namespace

std::string TapJoyOfferwall::SdkKey() {
  return ProjectKey("OfferwallSdkKey", std::string(kSdkKeyLength, 'x'));
}

void TapJoyOfferwall::OnEnable() {
  // A new owner replaces the one from an earlier enable, so its handlers do not pile up. It must
  // exist before FollowPlacements and FollowCurrency, which dereference it.
  engine::Object* owner = &subscription_.emplace();
  Service().connected.Add(owner, &HandleConnectSuccess);
  Service().connectFailed.Add(owner, &HandleConnectFailed);
  FollowPlacements(Service());
  FollowCurrency(Service());
  // The handlers are in place by now, so no result of the connection is missed.
  if (!Service().IsConnected() && !CCPA::isMinor()) StartRoutine(Connect());
}

// Some handlers capture this, so they must not outlive the component's enabled time; OnDisable
// drops them by resetting the owner.
void TapJoyOfferwall::FollowPlacements(Offerwall& service) {
  engine::Object* owner = &*subscription_;
  service.requestSucceeded.Add(
      owner, [this](const OfferwallPlacement& placement) { HandlePlacementRequestSuccess(placement); });
  service.requestFailed.Add(owner, [this](const OfferwallPlacement& placement, const std::string& error) {
    HandlePlacementRequestFailure(placement, error);
  });
  service.contentReady.Add(owner, &HandlePlacementContentReady);
  service.contentShown.Add(owner, [] { Log("TJPlacement. HandlePlacementContentShow"); });
  service.contentDismissed.Add(owner, [] { Log("TJPlacement. HandlePlacementContentDismiss"); });
  service.purchaseRequested.Add(owner, &HandleOnPurchaseRequest);
  service.rewardRequested.Add(owner, &HandleOnRewardRequest);
}

void TapJoyOfferwall::FollowCurrency(Offerwall& service) {
  engine::Object* owner = &*subscription_;
  service.currencyAwarded.Add(owner, BalanceLogger("HandleAwardCurrencySucceeded"));
  service.awardFailed.Add(owner, ErrorLogger("HandleAwardCurrencyResponseFailure"));
  service.currencySpent.Add(owner, BalanceLogger("HandleSpendCurrencyResponse"));
  service.spendFailed.Add(owner, ErrorLogger("HandleSpendCurrencyResponseFailure"));
  service.balanceReceived.Add(owner, &HandleGetCurrencyBalanceResponse);
  service.balanceFailed.Add(owner, ErrorLogger("HandleGetCurrencyBalanceResponseFailure"));
  service.currencyEarned.Add(owner, [this](const std::string& name, int amount) {
    Log("Tapjoy. HandleEarnedCurrency: currencyName: {}, amount: {}", name, amount);
    onOfferwallCreditAvaible.Invoke(amount);
  });
}

engine::Routine TapJoyOfferwall::Connect() {
  co_await engine::RealSeconds{kSecondsBeforeConnecting};
  // Asked again because the answer may have changed during the three seconds.
  if (!CCPA::isMinor()) Service().Connect(SdkKey());
}

void TapJoyOfferwall::OnAppFocus(bool focused) {
  if (focused && !CCPA::isMinor()) Service().RequestBalance();
}

void TapJoyOfferwall::ShowOfferwall() {
  if (CCPA::isMinor()) return Refuse("Tapjoy. Not showing to minors");
  if (!Service().IsConnected()) return Refuse("Tapjoy. Can't show OfferWall, not yet connected");
  const bool reused = offerWallPlacement_.has_value();
  // The placement is created once and kept. If creation fails, the optional stays empty and the
  // next call tries again.
  if (!reused) offerWallPlacement_ = Service().CreatePlacement(PlacementName);
  if (!offerWallPlacement_) return Refuse("CANT CONNECT TO OFFER WALL");
  Service().RequestContent(*offerWallPlacement_);
  Log(reused ? "OPEN OFFER WALL 1" : "OPEN OFFER WALL 2");
}

// Raises the loaded event although nothing opens, so that a caller waiting for it is released.
void TapJoyOfferwall::Refuse(std::string_view why) {
  Log(why);
  onOfferwallLoadedS.Invoke();
}

void TapJoyOfferwall::HandlePlacementRequestSuccess(const OfferwallPlacement& placement) {
  Log("TJPlacement. HandlePlacementRequestSuccess for {}", placement.name);
  const bool adult = !CCPA::isMinor();
  if (adult && placement.hasContent) Log("TJPlacement. Content available for {}", placement.name);
  if (adult && !placement.hasContent) Log("TJPlacement. No content available for {}", placement.name);
  // Answers for other placements are logged only: they must neither end the wait nor open
  // anything.
  if (placement.name != PlacementName) return;
  onOfferwallLoadedS.Invoke();
  if (!adult || !placement.hasContent) return;
  Log(":::: Show offer wall immediately ::::");
  Service().ShowContent(placement);
}

void TapJoyOfferwall::HandlePlacementRequestFailure(const OfferwallPlacement& placement,
                                                    const std::string& error) {
  Log("TJPlacement: HandlePlacementRequestFailure. Request for {} has failed because: {}", placement.name,
      error);
  if (placement.name == PlacementName) onOfferwallLoadedS.Invoke();
}
