#pragma once

#include <deque>
#include <map>

#include "services/analytics/analytics.h"
#include "services/local/journal.h"

namespace services {

/// Writes to the journal "analytics".
class LocalAnalytics : public Analytics {
 public:
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetSessionTimeout(engine::TimeSpan timeout) override;
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const AnalyticsEvent& event) override;

  bool IsCollecting() const { return collecting_; }
  const std::map<std::string, std::string>& UserProperties() const { return properties_; }
  /// The events since the last call; of very many, only the latest.
  std::deque<AnalyticsEvent> TakeEvents() { return std::exchange(untaken_, {}); }

 private:
  bool collecting_ = false;
  std::map<std::string, std::string> properties_;
  std::deque<AnalyticsEvent> untaken_;
  Journal journal_{"analytics"};
};

}  // namespace services
