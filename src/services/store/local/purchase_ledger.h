#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/types/type.h"

namespace services {

struct Transaction {
  static void Describe(engine::Type<Transaction>& type);

  /// In the form of the platform's store.
  std::string Receipt() const;

  std::string id;
  std::string productId;
  engine::DateTime timeUtc;
  /// Whether the game has confirmed it.
  bool finished = false;
};

/// What the player owns or is still owed. Each change is written to "purchases.json" at once.
class PurchaseLedger {
 public:
  static void Describe(engine::Type<PurchaseLedger>& type);

  /// An unreadable file counts as an empty one, with a warning.
  static PurchaseLedger Load();

  const std::vector<Transaction>& Transactions() const { return transactions_; }
  Transaction Open(const std::string& productId);
  /// What is consumed leaves the ledger.
  void Finish(const std::string& transactionId, bool consumed);

 private:
  void Save() const;

  int count_ = 0;
  std::vector<Transaction> transactions_;
};

}  // namespace services
