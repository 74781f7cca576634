/*
 * Describes a failed purchase by a reason for code to branch on and a message to read, which
 * `ToString` joins, as in "UserCancelled: The player cancelled."
 */
#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace services {

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

struct PurchaseFailureDescription {
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;

  std::string ToString() const { return engine::EnumName(reason) + ": " + message; }
};

}  // namespace services
