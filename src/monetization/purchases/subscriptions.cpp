/*
 * Works out whether the player counts as subscribed, and reports new subscription periods to
 * analytics. CheckSubscriptions runs Check on each owned subscription and stores one flag for them
 * all. The expiry last reported is kept in the preferences, and comparing against it stops a
 * period from being reported at every start. ReceiptDescribesSubscription stands apart: it judges
 * a receipt by its JSON alone and touches no preference.
 */
#include "monetization/purchases/subscriptions.h"

#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "engine/types/field_json.h"
#include "online/analytics/event_funnel.h"
#include "services/store/store.h"

namespace {

using engine::DateTime;
using engine::JsonDocument;
using engine::Preferences;
using services::Product;
using services::SubscriptionInfo;

constexpr std::string_view kExpiryKey = "SubscriptionExpireDate";
constexpr std::string_view kFreeTrialKey = "SubscriptionFreeTrial";
/// An expiry that moves by less is still the same period.
constexpr int kGraceDays = 3;
/// What the store leaves of a price.
constexpr double kOurShare = 0.7;

// With 1 May stored, an expiry of 4 May is still the same period and 5 May is a new one. With
// nothing stored the default lies in 2000, so a current expiry is new; a stored text that cannot
// be parsed counts as new too.
bool IsNewPeriod(const SubscriptionInfo& info) {
  const auto stored = DateTime::TryParse(Preferences::GetString(kExpiryKey, "01/01/2000 00:00:00"));
  return !stored || stored->AddDays(kGraceDays) < info.expireDate;
}

void ReportPaidPeriod(const Product& product, const SubscriptionInfo& info) {
  // The trial key reads 1 until a paid period has been reported. The first payment is therefore
  // sent even if its expiry is close to that of the trial.
  if (!IsNewPeriod(info) && Preferences::GetInt(kFreeTrialKey, 1) != 1) return;
  Preferences::SetString(kExpiryKey, info.expireDate.ToString());
  Preferences::SetInt(kFreeTrialKey, 0);
  // A price of 10 is reported as a revenue of 7, in the product's own currency.
  EventFunnel::SendEvents("Subscription",
                          {{"productID", info.productId}, {"revenue", product.localizedPrice * kOurShare}});
}

/// Whether the period was new.
bool ReportFreePeriod(const SubscriptionInfo& info) {
  if (!IsNewPeriod(info)) return false;
  Preferences::SetString(kExpiryKey, info.expireDate.ToString());
  EventFunnel::SendEvents("Free_Subscription");
  return true;
}

/// Whether the subscription counts as active.
bool Check(const Product& product, const SubscriptionInfo& info) {
  if (info.subscribed != true) return false;
  const bool paid = info.freeTrial == false;
  if (paid) ReportPaidPeriod(product, info);
  const bool newTrial = !paid && ReportFreePeriod(info);
  // Once expired, it counts as active only if this very check found its trial period to be new. An
  // expired paid one does not count, though its period may just have been reported.
  if (info.expired == true) return newTrial;
  if (info.freeTrial && Preferences::GetString("LastSubscriptionPeriod", "-") != info.expireDate.ToString())
    engine::Log(paid ? "Subscription Data Sent" : "TrialSubscription Data Sent");
  return true;
}

/// The JSON that is held as a text in a member; none when that is missing or empty.
std::optional<JsonDocument> Inner(const JsonDocument& outer, std::string_view member) {
  const auto text = outer.Read().Find(member);
  if (!text || text->IsNull() || text->Text().empty()) return std::nullopt;
  return JsonDocument(text->Text());
}

// Returns false so that a caller can log and refuse in one statement.
bool Lacking(std::string_view what) {
  engine::Log("The product receipt does not contain enough information, {}", what);
  return false;
}

// Unwraps JSON held as text inside JSON: the payload's "json", then the "developerPayload" within
// that.
bool GooglePayloadDescribesSubscription(const JsonDocument& payload) {
  const auto order = Inner(payload, "json");
  if (!order) return Lacking("the 'json' field is missing");
  const auto developer = Inner(*order, "developerPayload");
  if (!developer) return Lacking("the 'developerPayload' field is missing");
  const engine::Reader facts = developer->Read();
  // Only the presence of the members counts, so a trial flag of false passes as well.
  if (facts.Find("is_free_trial") && facts.Find("has_introductory_price_trial")) return true;
  return Lacking("the product is not purchased using 1.19 or later");
}

}  // namespace

void CheckSubscriptions(const services::Store& store, const services::IStoreExtensions& extensions) {
  const auto prices = extensions.IntroductoryPrices();
  bool active = false;
  for (const Product& product : store.Products()) {
    const bool owned = product.availableToPurchase && product.HasReceipt();
    if (!owned || product.type != services::ProductType::Subscription) continue;
    // The prices are keyed by the store's own product id, not by Product::id.
    const auto price = prices.find(product.storeSpecificId);
    const auto introductory = price == prices.end() ? std::nullopt : std::optional(price->second);
    // Not a short-circuiting "or": Check also does the reporting, so it must run for every owned
    // subscription.
    active |= Check(product, store.ReadSubscription(product, introductory));
  }
  // Written even when nothing is owned, so that a lapsed subscription resets it to 0.
  Preferences::SetInt(kSubscribedKey, active);
}

bool ReceiptDescribesSubscription(std::string_view receipt) {
  try {
    const JsonDocument document(receipt);
    const std::string store = document.Read().Member("Store").Text();
    const std::string payload = document.Read().Member("Payload").Text();
    if (payload.empty()) return false;
    if (store == "GooglePlay") return GooglePayloadDescribesSubscription(JsonDocument(payload));
    // For these stores the name and a payload that is not empty are enough; the payload is not
    // parsed.
    return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";
  } catch (const engine::JsonError&) {
    // Errors from the nested texts of a Google payload end here too.
    return false;
  }
}
