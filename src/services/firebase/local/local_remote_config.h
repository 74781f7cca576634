/*
 * Keeps the given defaults in memory and answers with a preset outcome.
 */
#pragma once

#include "services/firebase/remote_config.h"

namespace services {

class LocalRemoteConfig : public RemoteConfig {
 public:
  /// How every request ends.
  TaskResult outcome;

  void SetDefaults(Values values, TaskDone done) override {
    // Replaces the whole set rather than merging; an outcome other than `Completed` keeps the
    // earlier defaults.
    if (outcome.Completed()) defaults_ = std::move(values);
    Answer(done, outcome);
  }

  const Values& Defaults() const { return defaults_; }

 private:
  Values defaults_;
};

}  // namespace services
