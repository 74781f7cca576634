#pragma once

#include <optional>
#include <string>

#include "pipkin/startup/loading_task.h"
#include "pipkin/template/monetization/monetization.h"

namespace Pipkin {

/// Asks the player about personalised ads, where the law wants that.
class UMPLoadingTask final : public LoadingTask {
 public:
  explicit UMPLoadingTask(engine::Ref<MonetizationSettings> settings) : settings_(settings) {}

 private:
  void OnTaskActivated() override;
  void OnConsentUpdated(const std::optional<std::string>& error);
  void OnFormEnded(const std::optional<std::string>& error);
  void Fail(const std::string& message);

  engine::Ref<MonetizationSettings> settings_;
};

/// Apple's tracking permission, which this platform never has to ask for.
class IDFALoadingTask final : public LoadingTask {
 private:
  void OnTaskActivated() override { CompleteTask(CompleteStatus::Skipped); }
};

}  // namespace Pipkin
