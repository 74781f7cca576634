/*
 * Carries a purchase from request to confirmation, with the ledger as the record of what was paid.
 * `Initialize` loads the ledger, lists the products and delivers the transactions still
 * unfinished. `InitiatePurchase` passes through `Obstacle`, `OpenSheet` and `Charge` to `Deliver`,
 * which hands the product to the listener. A transaction stays unfinished until
 * `ConfirmPendingPurchase` closes it, called either by `Deliver` or by the game.
 */
#include "services/store/local/local_store.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/host/application.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/graphics/image.h"
#include "services/local/service_screen.h"
#include "services/store/product_catalog.h"

namespace services {
namespace {

using Reason = PurchaseFailureReason;

// Without a transaction both fields are emptied, so that `HasReceipt` turns false again.
void Stamp(Product& product, const Transaction* transaction) {
  product.transactionId = transaction ? transaction->id : "";
  product.receipt = transaction ? transaction->Receipt() : "";
}

}  // namespace

void LocalStore::Initialize(const std::vector<ProductDefinition>& definitions) {
  ledger_ = PurchaseLedger::Load();
  const auto failed = [this](InitializationFailureReason reason, const std::string& message) {
    if (listener_) listener_->OnInitializeFailed(reason, message);
  };
  FetchAdditionalProducts(definitions, {this, &LocalStore::OnFetched}, {this, failed});
}

void LocalStore::OnFetched() {
  // The listener gets the store before any purchase reaches it, as it may need the store to
  // confirm one.
  if (listener_) listener_->OnInitialized(*this, *this);
  // Walks a copy, because `Deliver` can finish a consumable and so erase it from the ledger's own
  // list.
  for (const Transaction& transaction : std::vector(ledger_.Transactions())) {
    if (!transaction.finished) Deliver(transaction);
  }
}

void LocalStore::FetchAdditionalProducts(const std::vector<ProductDefinition>& definitions,
                                         engine::Callback<> onSuccess, FetchFailed onFailure) {
  Later({this, [=, this] {
           // `initFailure` is read when the work runs, not when the fetch was asked for. On
           // failure nothing is listed.
           if (initFailure) return onFailure(*initFailure, "The store did not answer.");
           for (const ProductDefinition& definition : definitions) List(definition);
           UpdateReceipts();
           onSuccess();
         }});
}

void LocalStore::List(const ProductDefinition& definition) {
  // A product that is fetched again keeps its first entry, so the list holds no duplicates.
  if (WithId(definition.id)) return;
  const ProductCatalogItem* item = ProductCatalog::FindInDefault(definition.id);
  // A product missing from the catalog is listed all the same, at price 0 and unavailable, and
  // `Obstacle` then refuses it.
  products_.push_back({.id = definition.id,
                       .storeSpecificId = definition.id,
                       .type = definition.type,
                       .localizedTitle = item ? translate_(item->titleKey) : "",
                       .localizedPrice = item ? item->googlePrice : 0,
                       .isoCurrencyCode = "USD",
                       .availableToPurchase = item != nullptr});
}

void LocalStore::InitiatePurchase(const std::string& id) {
  const Product* listed = WithId(id);
  // The product is copied, since a pointer into `products_` may be stale by the later frame. An
  // unknown id becomes an unavailable product, so it fails through the same path.
  Later({this, [this, product = listed ? *listed : Product{.id = id, .availableToPurchase = false}] {
           const auto obstacle = Obstacle(product);
           obstacle ? Fail(product, *obstacle) : OpenSheet(product);
         }});
}

std::optional<PurchaseFailureDescription> LocalStore::Obstacle(const Product& product) const {
  // The first obstacle found is the one reported: an owned non-consumable bought offline fails
  // with `PurchasingUnavailable`, not `DuplicateTransaction`.
  if (purchaseFailure) return purchaseFailure;
  if (!product.availableToPurchase) return {{Reason::ProductUnavailable, "That is not on sale."}};
  if (sheet_) return {{Reason::ExistingPurchasePending, "Another purchase is under way."}};
  if (!engine::Application::IsNetworkReachable()) return {{Reason::PurchasingUnavailable, "No connection."}};
  if (product.type == ProductType::NonConsumable && product.HasReceipt())
    return {{Reason::DuplicateTransaction, "That is already owned."}};
  return std::nullopt;
}

void LocalStore::OpenSheet(const Product& product) {
  const auto answered = [this, product](bool confirmed) {
    // `Charge` posts its own delivery, and a refusal is posted below, so neither reaches the
    // listener from within the sheet's answer.
    if (confirmed) return Charge(product.id);
    Later({this, [this, product] { Fail(product, {Reason::UserCancelled, "The player cancelled."}); }});
  };
  // The item can be dereferenced because `List` marks a product available only when the catalog
  // has it, and `Obstacle` stops the others.
  const ProductCatalogItem& item = *ProductCatalog::FindInDefault(product.id);
  sheet_ = ServiceScreen::Show("purchase_sheet", {this, answered});
  sheet_->SetText("Product", translate_(item.titleKey));
  sheet_->SetText("Price", engine::ToText(product.localizedPrice, "F2") + " " + product.isoCurrencyCode);
  if (item.picture) sheet_->Find<engine::Image>("Picture")->sprite = item.picture;
}

void LocalStore::Fail(const Product& product, const PurchaseFailureDescription& description) {
  if (listener_) listener_->OnPurchaseFailed(product, description);
}

void LocalStore::Charge(const std::string& id) {
  // The capture opens the transaction at once; only the delivery waits. If the game ends in
  // between, the ledger still holds the unfinished payment for the next `Initialize`.
  Later({this, [this, transaction = ledger_.Open(id)] { Deliver(transaction); }});
}

void LocalStore::Deliver(const Transaction& transaction) {
  // Without a listener or a listed product the transaction is left as it is in the ledger.
  if (!listener_ || !WithId(transaction.productId)) return;
  UpdateReceipts();
  Product product = *WithId(transaction.productId);
  // `UpdateReceipts` stamps the latest transaction, but this copy must carry the one being
  // delivered. With LOCAL.000001 and LOCAL.000002 both open for one product, confirming the first
  // delivery has to finish the first.
  Stamp(product, &transaction);
  if (listener_->ProcessPurchase(&product) == PurchaseProcessingResult::Complete)
    ConfirmPendingPurchase(product);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
  // The transaction is found by the id stamped on `product`, so the game must pass the product as
  // it was delivered. A consumable leaves the ledger, and the receipts are then stamped anew.
  ledger_.Finish(product.transactionId, product.type == ProductType::Consumable);
  UpdateReceipts();
}

void LocalStore::UpdateReceipts() {
  for (Product& product : products_) Stamp(product, Latest(product.id));
}

const Transaction* LocalStore::Latest(const std::string& productId) const {
  const auto& transactions = ledger_.Transactions();
  // New transactions are appended, so the search from the back finds the newest. The pointer leads
  // into the ledger's list and must not be kept across `Open` or `Finish`.
  const auto found =
      std::ranges::find(transactions.rbegin(), transactions.rend(), productId, &Transaction::productId);
  return found == transactions.rend() ? nullptr : &*found;
}

SubscriptionInfo LocalStore::ReadSubscription(const Product& product,
                                              const std::optional<std::string>&) const {
  if (subscription) return *subscription;
  const Transaction* bought = Latest(product.id);
  if (!bought) return {.productId = product.id, .subscribed = false};
  // The period counts from the latest purchase: one made on 1 March runs until the same time on 31
  // March.
  const engine::DateTime end = bought->timeUtc.AddDays(kSubscriptionDays);
  const bool running = engine::DateTime::UtcNow() < end;
  return {product.id, running, !running, false, end};
}

void LocalStore::RestoreTransactions(engine::Callback<bool> done) {
  Later({this, [this, done] {
           if (!engine::Application::IsNetworkReachable()) return done(false);
           for (const Transaction& transaction : std::vector(ledger_.Transactions())) {
             // Unfinished transactions are left to `OnFetched`. Consumed ones have left the
             // ledger, so they do not come back.
             if (transaction.finished) Deliver(transaction);
           }
           done(true);
         }});
}

}  // namespace services
