#pragma once

#include "services/service.h"

namespace services {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

/// The ground that the other Firebase services stand on.
class FirebaseApp : public Service {
 public:
  virtual void CheckAndFixDependencies(engine::Callback<DependencyStatus> done) = 0;
};

}  // namespace services
