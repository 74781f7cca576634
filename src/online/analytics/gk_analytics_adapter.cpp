/*
 * Turns game events into named parameters, keeps lifetime counters in the preferences, and passes
 * the results to `EventFunnel`. Every event ends in `SendFirebase`, which obeys the scene's
 * `usesFirebaseAnalytics` switch before the funnel applies its own age check and queue.
 * `SessionStart` reports the counters as user properties, while the ad and purchase methods
 * advance them. The counters are changed before anything is sent and without regard to age or
 * switch, so they stay complete even when nothing leaves the device.
 */
#include "online/analytics/gk_analytics_adapter.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/number_parse.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/sole_instance.h"
#include "online/analytics/event_funnel.h"
#include "online/analytics/purchase_report.h"

namespace {

using engine::DateTime;
using engine::Preferences;

constexpr std::string_view kSessionsKey = "Analytics.User.Total_Sessions";
constexpr std::string_view kInstallKey = "Analytics.User.Install_TimeStamp";
constexpr std::string_view kAdsKey = "Analytics.User.Total_Ads_Watched";
constexpr std::string_view kPurchasesKey = "Analytics.User.Total_Purchases";
constexpr std::string_view kSpendKey = "Analytics.User.Total_Spend";
constexpr std::int64_t kSecondsPerDay = 86400;

void Count(std::string_view key) { Preferences::SetInt(key, Preferences::GetInt(key) + 1); }

std::string CountText(std::string_view key) { return std::to_string(Preferences::GetInt(key)); }

// The sum is kept as text. The default "0" gives the first purchase a number to parse and add to.
std::string TotalSpend() { return Preferences::GetString(kSpendKey, "0"); }

/// In Unix seconds. The first session is taken as the install.
std::int64_t InstallTime(std::int64_t now) {
  // Written only while the key is empty, so every later session reads back the same moment.
  if (Preferences::GetString(kInstallKey).empty()) Preferences::SetString(kInstallKey, std::to_string(now));
  return engine::ParseNumber<std::int64_t>(Preferences::GetString(kInstallKey));
}

GkAnalyticsAdapter::UserProperties SessionProperties() {
  // One reading of the clock serves both the install time and the difference, so the first session
  // reports exactly 0 days.
  const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
  const std::int64_t install = InstallTime(now);
  // The date is worked out from UTC seconds, so it can differ from the player's local calendar
  // day. The division for `user_install_days` counts whole spans of 24 hours, not calendar days:
  // 172,799 seconds give 1 and 172,800 give 2.
  const DateTime installDate = DateTime::UnixEpoch().AddSeconds(double(install));
  return {{"user_total_sessions", CountText(kSessionsKey)},
          {"user_install_days", std::to_string((now - install) / kSecondsPerDay)},
          {"user_install_date", installDate.ToString("yyyyMMdd")},
          {"user_total_ads_watched", CountText(kAdsKey)},
          {"user_total_purchases", CountText(kPurchasesKey)},
          {"user_total_spend", TotalSpend()}};
}

// Where currency came from and what it was spent on both travel as "item_name"; only the event's
// name tells the two apart. The amount is passed on with its sign as given.
services::AnalyticsParameters CurrencyParameters(const std::string& currency, int amount,
                                                 const std::string& item) {
  return {{"virtual_currency_name", currency}, {"value", amount}, {"item_name", item}};
}

}  // namespace

void GkAnalyticsAdapter::Describe(engine::Type<GkAnalyticsAdapter>& type) {
  type.Field("usesFirebaseAnalytics", &GkAnalyticsAdapter::usesFirebaseAnalytics);
}

// The static methods read the scene's switch through `instance`, so a value set on the component
// counts only once it has been claimed here.
void GkAnalyticsAdapter::OnCreate() { engine::ClaimInstance(instance, *this); }

bool GkAnalyticsAdapter::IsEnabled() { return !CCPA::isMinor(); }

void GkAnalyticsAdapter::SendEvent(const std::string& name, const EventData& data) {
  if (IsEnabled()) SendFirebase(name, ToParameters(data));
}

void GkAnalyticsAdapter::SendEventTo(const std::string& name,
                                     const std::vector<AnalyticProviders>& providers) {
  // Providers are handled in order, and one listed twice is sent to twice. If a later value
  // throws, the events before it have already gone out.
  for (const AnalyticProviders provider : providers) {
    switch (provider) {
      case AnalyticProviders::Firebase:
        SendFirebase(name);
        break;
      case AnalyticProviders::Motor:
      case AnalyticProviders::IronSource:
        engine::LogWarning("{} Analytics is not supported at the moment", engine::EnumName(provider));
        break;
      default:
        // Reached only by a value outside the enum, such as one cast from a number.
        throw std::out_of_range("There is no analytics provider " + engine::EnumName(provider));
    }
  }
}

void GkAnalyticsAdapter::SendEventTo(const std::string& name, const EventData& data,
                                     const std::vector<AnalyticProviders>& providers) {
  for (const AnalyticProviders provider : providers) {
    // There is no age check here because `EventFunnel::SendEvents`, at the end of this path, makes
    // its own.
    if (provider == AnalyticProviders::Firebase) SendFirebase(name, ToParameters(data));
  }
}

void GkAnalyticsAdapter::SetUserProperty(const std::string& property, const std::string& value) {
  // Returning before the log keeps a minor's property values out of the log as well.
  if (!IsEnabled()) return;
  engine::Log("Analytics. SetUserProperty: '{}', value: {}", property, value);
  if (UsesFirebase()) EventFunnel::SetUserProperty(property, value);
}

void GkAnalyticsAdapter::SessionStart(const UserProperties& extra) {
  engine::Guarded(instance.Id(), [&] {
    // Counting comes before `SessionProperties` reads the counters, so the total sent includes the
    // session that is starting.
    Count(kSessionsKey);
    for (const auto& [property, value] : SessionProperties()) SetUserProperty(property, value);
    // The caller's properties are set last, so one that shares a name with a standard property is
    // the later value to reach the service.
    for (const auto& [property, value] : extra) SetUserProperty(property, value);
  });
}

void GkAnalyticsAdapter::TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName,
                                                const std::string& adFormat, double revenue,
                                                const std::string& adName) {
  engine::Guarded(instance.Id(), [&] {
    Count(kAdsKey);
    LogAndSend("ad_impression", {{"ad_platform", "IronSource"},
                                 {"ad_source", adSource},
                                 {"placement_name", placementName},
                                 {"ad_format", adFormat},
                                 {"currency", "USD"},
                                 {"value", revenue},
                                 {"ad_name", adName}});
  });
}

void GkAnalyticsAdapter::TrackPurchasedProductEvent(const services::Product& product) {
  engine::Guarded(instance.Id(), [&] {
    // The report is built before any counter moves, so an exception while building it leaves both
    // the purchase count and the spend untouched.
    const PurchaseReport report = PurchaseReport::Of(product);
    Count(kPurchasesKey);
    // Adds the list price in US dollars, not the local amount paid: a stored "10.5" and a revenue
    // of 2.25 become 12.75. A product missing from the catalogue adds 0 but still counts as a
    // purchase.
    Preferences::SetString(kSpendKey,
                           engine::ToText(engine::ParseNumber<double>(TotalSpend()) + report.usdRevenue));
    LogAndSend("iap_purchase", report.parameters);
  });
}

void GkAnalyticsAdapter::TrackCurrencyEarnedEvent(const std::string& currencyName, int amount,
                                                  const std::string& source) {
  LogAndSend("earn_virtual_currency", CurrencyParameters(currencyName, amount, source));
}

void GkAnalyticsAdapter::TrackCurrencySpentEvent(const std::string& currencyName, int amount,
                                                 const std::string& sink) {
  LogAndSend("spend_virtual_currency", CurrencyParameters(currencyName, amount, sink));
}

void GkAnalyticsAdapter::SendFirebase(const std::string& name,
                                      const services::AnalyticsParameters& parameters) {
  // Without a claimed adapter `UsesFirebase` is true, so events sent before the scene has loaded
  // still reach the funnel, which may queue them.
  if (UsesFirebase()) EventFunnel::SendEvents(name, parameters);
}

void GkAnalyticsAdapter::LogAndSend(const std::string& name,
                                    const services::AnalyticsParameters& parameters) {
  // Logged before the switch and the age check, so a line here doesn't prove that the event was
  // sent.
  engine::Log("Analytics. {}: {}", name, services::ParametersToJson(parameters));
  SendFirebase(name, parameters);
}
