/*
 * Carries purchases between the platform's store and the game's listeners. Initialize hands over
 * the catalogue, and OnInitialized keeps the store handles that buying, prices and restoring
 * depend on. BuyProductID notes a request by product id and starts the purchase; the store answers
 * through ProcessPurchase or OnPurchaseFailed, which end the request and raise successCall or
 * failCall. A consumable that nobody waits for goes to the pending list until the next request.
 * Handles, initializing flag and pending list are shared by the instances of a world, while
 * requests and catalogue belong to one instance.
 */
#include "monetization/purchases/glim_store_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "monetization/purchases/subscriptions.h"
#include "online/analytics/gk_analytics_adapter.h"
#include "online/privacy/ccpa.h"
#include "services/attribution/attribution.h"

namespace {

using engine::Log;
using engine::LogError;
using engine::Preferences;
using services::Product;
using services::PurchaseFailureDescription;
using services::PurchaseProcessingResult;
using services::Store;

constexpr std::string_view kCurrencyKey = "CountryCurrencyCode";

}  // namespace

void GlimStoreManager::Initialize(std::vector<StoreProductItem> products) {
  products_ = std::move(products);
  // The store may have been started by the manager of a scene that is gone.
  services::Get<Store>().SetListener(this);
  InitializePurchasing();
}

void GlimStoreManager::InitializePurchasing() {
  // The flag is tested and set in one step, so a call made while the store is starting does
  // nothing. OnInitialized and OnInitializeFailed both clear it, which lets BuyProductID try again
  // after a failure.
  if (IsInitialized() || std::exchange(*isInitializing, true)) return;
  std::vector<services::ProductDefinition> definitions;
  for (const StoreProductItem& item : products_) {
    // An item left out here stays in the catalogue, so GetIndexWithID still finds it.
    if (item.initializable) definitions.push_back({item.bundle, item.type});
  }
  if (definitions.empty())
    return LogError("There are no products to initialize. StoreController won't be initialized");
  services::Get<Store>().Initialize(definitions);
}

void GlimStoreManager::OnInitialized(Store& controller, services::IStoreExtensions& extensions) {
  m_StoreController = controller;
  m_StoreExtensionProvider = &extensions;
  // The first product's currency is stored for a start; GetPriceByID later overwrites it with that
  // of the product it was asked for.
  if (!controller.Products().empty())
    Preferences::SetString(kCurrencyKey, controller.Products().front().isoCurrencyCode);
  CheckSubscriptions(controller, extensions);
  *isInitializing = false;
  // Raised last, so that a listener finds the handles set and the subscription preference up to
  // date.
  onGlimStoreReady.Invoke();
}

void GlimStoreManager::OnInitializeFailed(services::InitializationFailureReason, const std::string&) {
  *isInitializing = false;
}

const Product* GlimStoreManager::Find(const std::string& productId) const {
  return IsInitialized() ? m_StoreController->WithId(productId) : nullptr;
}

void GlimStoreManager::BuyProductID(const std::string& productId, IsWaiting isWaiting) {
  if (!IsInitialized()) {
    // The purchase is not queued behind the new start. FailAll ends it along with every other
    // request, and the player has to ask again.
    InitializePurchasing();
    Log("GlimStore BuyProductID FAIL. Not initialized. Trying to re initialize...");
    return FailAll();
  }
  const Product* product = Find(productId);
  // The pending list is tried last, only for a known product that is on sale. A hit answers the
  // request with a purchase already made, so the store is not asked for another.
  if (!product || !product->availableToPurchase || HandOverPending(productId)) return;
  // A double tap joins the purchase that is under way.
  const bool isNew = requests_.insert_or_assign(productId, std::move(isWaiting)).second;
  // For an id that was already there, the newer isWaiting has replaced the older, and the last to
  // ask is the one checked on delivery.
  if (isNew) m_StoreController->InitiatePurchase(productId);
}

bool GlimStoreManager::HandOverPending(const std::string& productId) {
  const auto found = std::ranges::find(*pending, productId, &Product::id);
  if (found == pending->end()) return false;
  // Copied, because the erase invalidates the iterator. The erase comes before the hand-over, so
  // that a listener which buys the same product again cannot receive this one twice. With two of a
  // kind pending, each request takes one.
  const Product product = *found;
  pending->erase(found);
  HandOver(product);
  // Confirmed only after the hand-over: until then the store still holds the purchase as pending.
  m_StoreController->ConfirmPendingPurchase(product);
  return true;
}

bool GlimStoreManager::EndRequest(const std::string& productId) {
  // The request is removed whatever the answer. The result is also false when there was a request
  // but its asker has gone.
  const auto request = requests_.extract(productId);
  return request && request.mapped()();
}

// A consumable with its asker present is handed over and completed; with the asker gone it is kept
// as pending. Other types, such as a restored non-consumable, are handed over even if nobody
// asked.
PurchaseProcessingResult GlimStoreManager::ProcessPurchase(const Product* product) {
  if (!product || !product->HasReceipt()) {
    LogError("ProcessPurchase: args or args.purchasedProduct is null");
    FailAll();
  } else if (EndRequest(product->id) || product->type != services::ProductType::Consumable) {
    // EndRequest stands first in the condition so that it runs for every type. Behind the type
    // test, a non-consumable's request would stay in the map, and the next purchase of it would
    // pass for one under way.
    HandOver(*product);
  } else {
    pending->push_back(*product);
    return PurchaseProcessingResult::Pending;
  }
  return PurchaseProcessingResult::Complete;
}

void GlimStoreManager::HandOver(const Product& product) {
  successCall.Invoke(&product, nullptr);
  Log("GlimStore ProcessPurchase: PASS. Product: '{0}'", product.id);
  // A minor's purchase is kept from the attribution service, but the analytics event below is sent
  // for everyone.
  if (!CCPA::isMinor()) {
    Log("Singular ::: InAppPurchaseEvent: {}", product.id);
    services::Get<services::Attribution>().ReportPurchase(product);
  }
  GkAnalyticsAdapter::TrackPurchasedProductEvent(product);
  // Set by a purchase of any type, consumables included.
  Preferences::SetInt("PremiumUser", 1);
}

void GlimStoreManager::OnPurchaseFailed(const Product& product,
                                        const PurchaseFailureDescription& description) {
  Fail(product, &description, description.ToString());
}

// There is no description in this case, so the listeners of failCall get null for it and the
// reason appears only in the log.
void GlimStoreManager::OnPurchaseFailed(const Product& product, services::PurchaseFailureReason reason) {
  Fail(product, nullptr, engine::EnumName(reason));
}

void GlimStoreManager::Fail(const Product& product, const PurchaseFailureDescription* description,
                            const std::string& why) {
  // Ended before the event, so that a listener which asks again at once starts a new purchase and
  // does not join the failed one. The failure is announced whether or not anyone was waiting.
  EndRequest(product.id);
  failCall.Invoke(&product, description);
  Log("GlimStore OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId,
      why);
}

void GlimStoreManager::FailAll() {
  // Cleared first, since a listener may make a new request during the event, and that one must
  // survive.
  requests_.clear();
  failCall.Invoke(nullptr, nullptr);
}

void GlimStoreManager::RestorePurchases() {
  if (!IsInitialized()) return Log("GlimStore RestorePurchases FAIL. Not initialized.");
  const engine::Platform platform = engine::Application::GetPlatform();
  if (platform != engine::Platform::IOS) {
    return Log("GlimStore RestorePurchases FAIL. Not supported on this platform. Current = {}",
               engine::EnumName(platform));
  }
  Log("RestorePurchases started ...");
  // The callback only logs: it ends no request and raises neither successCall nor failCall.
  m_StoreExtensionProvider->RestoreTransactions([](bool result) {
    Log("GlimStore RestorePurchases continuing: {}. If no further messages, no purchases available to "
        "restore.",
        engine::ToText(result));
  });
}

std::string GlimStoreManager::GetPriceByID(const std::string& productId) const {
  const Product* product = Find(productId);
  if (!product) {
    // Before the store is ready a missing product is expected, so only an unknown id in a ready
    // store is logged as an error.
    if (IsInitialized()) LogError("Product: {} doesn't exist", productId);
    return kNoPrice;
  }
  Preferences::SetString(kCurrencyKey, product->isoCurrencyCode);
  // A price of 4.99 in USD reads "4.99 USD".
  return engine::ToText(product->localizedPrice, "F2") + " " + product->isoCurrencyCode;
}

std::string GlimStoreManager::GetProductNameById(const std::string& productId) const {
  const Product* product = Find(productId);
  return product ? product->localizedTitle : "";
}

int GlimStoreManager::GetIndexWithID(const Product& product) const {
  const auto found = std::ranges::find(products_, product.id, &StoreProductItem::bundle);
  return found == products_.end() ? -1 : int(found - products_.begin());
}

bool GlimStoreManager::NonConsumableHasBeenPurchased(const std::string& productId) const {
  const Product* product = Find(productId);
  return product && product->HasReceipt();
}

void GlimStoreManager::FetchAdditionalProducts(const std::vector<StoreProductItem>& productItems,
                                               engine::Callback<> onSuccess, Store::FetchFailed onFailure) {
  // Neither callback is called when the store is not ready or a fetch is already running.
  if (!IsInitialized()) return LogError("StoreController is null");
  if (std::exchange(isFetching_, true))
    return LogError("Product items already fetching, please wait until it's done");
  std::vector<services::ProductDefinition> definitions;
  definitions.reserve(productItems.size());
  for (const StoreProductItem& item : productItems) definitions.push_back({item.bundle, item.type});
  // Wraps a callback so that the flag falls before it runs, which lets the callback start another
  // fetch. It is generic because success and failure pass different arguments.
  const auto thenCall = [this](auto callback) {
    return [this, callback](const auto&... result) {
      isFetching_ = false;
      callback(result...);
    };
  };
  m_StoreController->FetchAdditionalProducts(definitions, {this, thenCall(std::move(onSuccess))},
                                             {this, thenCall(std::move(onFailure))});
}

bool GlimStoreManager::checkIfProductIsAvailableForSubscriptionManager(const std::string& receipt) {
  return ReceiptDescribesSubscription(receipt);
}
