/*
 * Answers each dependency check with a status that can be set beforehand; it inspects and repairs
 * nothing.
 */
#pragma once

#include "services/firebase/firebase_app.h"

namespace services {

class LocalFirebaseApp : public FirebaseApp {
 public:
  /// What a check finds.
  DependencyStatus status = DependencyStatus::Available;

  void CheckAndFixDependencies(engine::Callback<DependencyStatus> done) override { Answer(done, status); }
};

}  // namespace services
