/*
 * Declares an attribution service that writes its events to a journal, with two flags deciding
 * whether an event is kept.
 */
#pragma once

#include "services/analytics/analytics_event.h"
#include "services/attribution/attribution.h"
#include "services/local/journal.h"

namespace services {

/// Writes to the journal "attribution".
class LocalAttribution : public Attribution {
 public:
  void Initialize() override;
  void StopAllTracking() override { stopped_ = true; }
  void ResumeAllTracking() override { stopped_ = false; }
  void ReportAdRevenue(const AdRevenue& ad) override;
  void ReportPurchase(const Product& product) override;

  // Resuming does not stand in for initialising: with `initialized_` false this stays false,
  // whatever `stopped_` says.
  bool IsTracking() const { return initialized_ && !stopped_; }

 private:
  void Report(const AnalyticsEvent& event);

  bool initialized_ = false;
  bool stopped_ = false;
  Journal journal_{"attribution"};
};

}  // namespace services
