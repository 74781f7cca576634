/*
 * Records what the game reports, but only while collection is on; what arrives before that is
 * dropped, not held back.
 */
#include "services/analytics/local/local_analytics.h"

namespace services {
namespace {

constexpr std::size_t kMostUntakenEvents = 2000;

}  // namespace

void LocalAnalytics::SetSessionTimeout(engine::TimeSpan timeout) {
  if (collecting_) journal_.Record("sessionTimeout", timeout.ToString());
}

void LocalAnalytics::SetUserId(const std::string& id) {
  if (collecting_) journal_.Record("userId", id);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!collecting_) return;
  properties_[name] = value;
  journal_.Record("userProperty", std::map<std::string, std::string>{{name, value}});
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
  if (!collecting_) return;
  // Keeps the list at 2000 if nobody calls `TakeEvents`: the oldest event goes, though the journal
  // still has it.
  if (untaken_.size() == kMostUntakenEvents) untaken_.pop_front();
  untaken_.push_back(event);
  journal_.Record("event", event);
}

}  // namespace services
