/*
 * Records purchases in a JSON file and builds their receipts. `Load` reads the whole ledger;
 * `Open` adds a transaction and `Finish` marks or removes one, and both then write the whole
 * ledger back.
 */
#include "services/store/local/purchase_ledger.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/types/field_json.h"
#include "engine/types/library_codecs.h"
#include "services/local/service_files.h"

namespace services {
namespace {

constexpr std::string_view kFile = "purchases.json";

std::string JsonOf(const std::map<std::string, std::string>& members) { return engine::ToJson(members); }

}  // namespace

void Transaction::Describe(engine::Type<Transaction>& type) {
  type.Field("id", &Transaction::id)
      .Field("productId", &Transaction::productId)
      .Field("timeUtc", &Transaction::timeUtc)
      .Field("finished", &Transaction::finished);
}

// The order is JSON within a string, within the payload, which is itself a string, so a reader has
// to parse three times. Platforms other than iOS get the "GooglePlay" form.
std::string Transaction::Receipt() const {
  const bool apple = engine::Application::GetPlatform() == engine::Platform::IOS;
  const std::string order = JsonOf({{"orderId", id}, {"productId", productId}});
  return JsonOf({{"Store", apple ? "AppleAppStore" : "GooglePlay"},
                 {"TransactionID", id},
                 {"Payload", JsonOf({{"json", order}})}});
}

void PurchaseLedger::Describe(engine::Type<PurchaseLedger>& type) {
  // The count is kept beside the list because consumed transactions leave the list, whose size
  // therefore cannot number the next one.
  type.Field("count", &PurchaseLedger::count_).Field("transactions", &PurchaseLedger::transactions_);
}

PurchaseLedger PurchaseLedger::Load() {
  try {
    return engine::FromJson<PurchaseLedger>(ReadServiceFile(kFile).value_or("{}"));
  } catch (const engine::JsonError& error) {
    engine::LogWarning("Cannot read {}: {}", kFile, error.what());
    return {};
  }
}

Transaction PurchaseLedger::Open(const std::string& productId) {
  // The count rises before it is used: the first id is LOCAL.000001, and the next is LOCAL.000002
  // even if the first was consumed.
  transactions_.push_back({fmt::format("LOCAL.{:06}", ++count_), productId, engine::DateTime::UtcNow()});
  Save();
  return transactions_.back();
}

void PurchaseLedger::Finish(const std::string& transactionId, bool consumed) {
  const auto found = std::ranges::find(transactions_, transactionId, &Transaction::id);
  // An unknown id, such as that of a transaction already consumed, changes nothing and writes
  // nothing.
  if (found == transactions_.end()) return;
  found->finished = true;
  if (consumed) transactions_.erase(found);
  Save();
}

void PurchaseLedger::Save() const { WriteServiceFile(kFile, engine::ToJson(*this)); }

}  // namespace services
