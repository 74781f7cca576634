#pragma once

#include <string_view>

namespace services {
struct IStoreExtensions;
class Store;
}  // namespace services

/// The preference that is 1 while some subscription counted as active at the last check.
inline constexpr std::string_view kSubscribedKey = "LastSubscriptionCheck";

/// Brings the preferences up to date with the subscriptions owned, and reports each new period to analytics.
void CheckSubscriptions(const services::Store& store, const services::IStoreExtensions& extensions);

/// Whether a subscription's state can be read from the receipt. False for a text that is no receipt.
bool ReceiptDescribesSubscription(std::string_view receipt);
