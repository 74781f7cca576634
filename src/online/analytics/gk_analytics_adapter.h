#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "online/analytics/event_data.h"

namespace services {
struct Product;
}

enum class AnalyticProviders { Motor, Firebase, IronSource };

/// Where game code sends its analytics. Nothing leaves for a minor, though the counters still count.
///
///     GkAnalyticsAdapter::SendEvent("CompleteLevel", {{"level_id", level}});
class GkAnalyticsAdapter : public engine::Component {
 public:
  using UserProperties = engine::OrderedMap<std::string, std::string>;

  static void Describe(engine::Type<GkAnalyticsAdapter>& type);

  /// Counts as true until a scene has brought the adapter.
  bool usesFirebaseAnalytics = true;

  static bool IsEnabled();
  static bool IsEventNameValid(std::string_view name) { return name.size() < 40; }

  static void SendEvent(const std::string& name, const EventData& data = {});
  /// Warns of the providers that are not supported. Throws `std::out_of_range` at a value that is none.
  static void SendEventTo(const std::string& name, const std::vector<AnalyticProviders>& providers);
  /// Passes over every provider but Firebase.
  static void SendEventTo(const std::string& name, const EventData& data,
                          const std::vector<AnalyticProviders>& providers);
  static void SetUserProperty(const std::string& property, const std::string& value);

  // These three keep counters in the preferences. They log an error instead of throwing it.
  static void SessionStart(const UserProperties& extra = {});
  static void TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName,
                                     const std::string& adFormat, double revenue, const std::string& adName);
  static void TrackPurchasedProductEvent(const services::Product& product);

  static void TrackCurrencyEarnedEvent(const std::string& currencyName, int amount,
                                       const std::string& source);
  static void TrackCurrencySpentEvent(const std::string& currencyName, int amount, const std::string& sink);

 private:
  void OnCreate() override;

  static bool UsesFirebase() { return !instance || instance->usesFirebaseAnalytics; }
  static void SendFirebase(const std::string& name, const services::AnalyticsParameters& parameters = {});
  static void LogAndSend(const std::string& name, const services::AnalyticsParameters& parameters);

  // It reads as none once its world has gone.
  static inline engine::Ref<GkAnalyticsAdapter> instance;
};
